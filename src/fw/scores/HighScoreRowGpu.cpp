#include "fw/scores/HighScoreRowGpu.h"

#include <algorithm>
#include <array>

#include "app/G.h"
#include "fw/scores/ScoresManagerBase.h"
#include "zel/utils/StringUtil.h"

namespace flitwen {

namespace {

constexpr uint32_t OWN_COLOR = 0xFFFB06;
constexpr uint32_t EVEN_COLOR = 0x9B7965;
constexpr uint32_t ODD_COLOR = 0x969C6A;

// Far more UTF-16 code units than the name column shows; laying out more would only cost time.
constexpr size_t MAX_NAME_UNITS = 64;

bool breaksLine(char16_t unit) {
    return unit == u'\t' || unit == u'\n' || unit == u'\v' || unit == u'\f' || unit == u'\r' ||
           unit == 0x85 || unit == 0x2028 || unit == 0x2029;
}

// Code points that show nothing themselves but would hide, join, turn or reorder what a stranger
// typed around them: the other controls, the direction marks, embeddings, overrides and
// isolates, the zero-width characters, the byte-order mark and the tags.
struct CodeRange {
    char32_t first;
    char32_t last;
};
constexpr std::array<CodeRange, 13> INVISIBLE = {{{0x00, 0x1F},
                                                  {0x7F, 0x9F},
                                                  {0xAD, 0xAD},
                                                  {0x061C, 0x061C},
                                                  {0x180E, 0x180E},
                                                  {0x200B, 0x200F},
                                                  {0x202A, 0x202E},
                                                  {0x2060, 0x206F},
                                                  {0xFEFF, 0xFEFF},
                                                  {0xFFF9, 0xFFFB},
                                                  {0x1BCA0, 0x1BCA3},
                                                  {0x1D173, 0x1D17A},
                                                  {0xE0000, 0xE007F}}};

bool isInvisible(char32_t code) {
    return std::ranges::any_of(INVISIBLE, [code](const CodeRange& range) {
        return range.first <= code && code <= range.last;
    });
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::u16string withoutInvisibles(std::u16string_view units) {
    std::u16string kept;
    kept.reserve(units.size());
    for (size_t at = 0; at < units.size();) {
        const bool pair =
            isHighSurrogate(units[at]) && at + 1 < units.size() && isLowSurrogate(units[at + 1]);
        const char32_t code =
            pair ? 0x10000 + (char32_t(units[at] - 0xD800) << 10) + (units[at + 1] - 0xDC00)
                 : units[at];
        const size_t length = pair ? 2 : 1;
        if (!isInvisible(code)) kept.append(units.substr(at, length));
        at += length;
    }
    return kept;
}

}  // namespace

// A stranger's text, kept to one line; the text field cuts it where the column ends.
std::string HighScoreRowGpu::shownName(std::string_view nickname) {
    std::u16string units = platform::toUtf16(nickname);
    std::ranges::replace_if(units, breaksLine, u' ');
    units = withoutInvisibles(units).substr(0, MAX_NAME_UNITS);
    return zel::StringUtil::removeEmoji(platform::toUtf8(units) + ' ');
}

HighScoreRowGpu::HighScoreRowGpu(gpu::TextFieldPtr rank, gpu::TextFieldPtr alias,
                                 gpu::TextFieldPtr points, gpu::ImagePtr highlight)
    : tbxRank(std::move(rank)),
      tbxName(std::move(alias)),
      tbxScore(std::move(points)),
      selfBack(std::move(highlight)) {
    for (const auto& column : {tbxRank, tbxName, tbxScore}) addChild(column);
}

std::string HighScoreRowGpu::parseToString(const LeaderboardScore& record) {
    return platform::concat(record.rank, ',', record.nickname, ',', record.points);
}

HighScoreRowGpu& HighScoreRowGpu::init(int place, const LeaderboardScore& record) {
    idx = place;
    score.reset();
    updateScore(record);
    return *this;
}

bool HighScoreRowGpu::updateScore(const LeaderboardScore& record) {
    if (score && parseID(record) && parseID(record) == lastID && parseRank(record) == lastRank &&
        parseValue(record) == lastValue) {
        return false;
    }
    score = record;
    lastRank = parseRank(record);
    lastID = parseID(record);
    lastAlias = parseAlias(record);
    lastValue = parseValue(record);

    tbxRank->setText(platform::concat(lastRank, '.'));
    tbxName->setText(shownName(lastAlias));
    tbxScore->setText(platform::concat(lastValue));
    drawOwnership();
    return true;
}

bool HighScoreRowGpu::isLocalPlayer() const {
    return lastID == G::i().scoresManager->playerID;
}

void HighScoreRowGpu::drawOwnership() {
    const bool own = isLocalPlayer();
    const uint32_t color = own ? OWN_COLOR : idx % 2 == 0 ? EVEN_COLOR : ODD_COLOR;
    for (const auto& column : {tbxRank, tbxName, tbxScore}) column->setColor(color);

    if (own) {
        addChildAt(selfBack, 0);
    } else if (selfBack->parent() == this) {
        selfBack->removeFromParent();
    }
}

}  // namespace flitwen
