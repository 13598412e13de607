#include "fw/scores/HighScoreRowGpu.h"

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

// Without half of a pair at the cut, which would show as a replacement mark.
std::u16string_view firstUnits(std::u16string_view units, size_t count) {
    if (units.size() > count && units[count - 1] >= 0xD800 && units[count - 1] <= 0xDBFF) --count;
    return units.substr(0, count);
}

}  // namespace

// A stranger's text, kept to one line; the text field cuts it where the column ends.
std::string HighScoreRowGpu::shownName(std::string_view nickname) {
    const std::u16string units = platform::toUtf16(platform::visibleLine(nickname));
    return zel::StringUtil::removeEmoji(platform::toUtf8(firstUnits(units, MAX_NAME_UNITS)) + ' ');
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
