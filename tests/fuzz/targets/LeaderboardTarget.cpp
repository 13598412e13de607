#include <algorithm>
#include <optional>

#include "app/Disk.h"
#include "app/G.h"
#include "app/Main_Gpu.h"
#include "drive/Flitwen.h"
#include "drive/TestDevice.h"
#include "fw/scores/HighScoreRowGpu.h"
#include "fw/scores/ScoresManagerLeader.h"
#include "fw/scores/StateGameOverGpu.h"
#include "servers/ServerSettings.h"
#include "support/ScriptedNetwork.h"
#include "targets/Target.h"

namespace fuzz {
namespace {

using flitwen::G;
using platform::concat;

constexpr char REPLY_SEPARATOR = '\f';
constexpr int MAX_REPLIES = 4;
// Strangers' names, some with what the list must not show.
constexpr const char* NAMES[] = {"Ann", "\u202EnnA", "A\x7Fn\u200Bn\u2066", "\u3164\u3164\uFFA0",
                                 "B\u2800\u115F\uFDD0\U0001FFFF"};

// Controls, direction marks, embeddings, overrides and isolates, the zero-width characters, the
// Hangul fillers, the braille blank and the noncharacters: what would hide or reorder a
// stranger's name around it, or show as a box.
bool hidesOrShowsABox(char32_t code) {
    return code < U' ' || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x115F ||
           code == 0x1160 || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x2800 || code == 0x3164 || (code >= 0xFDD0 && code <= 0xFDEF) ||
           code == 0xFEFF || code == 0xFFA0 || (code & 0xFFFE) == 0xFFFE;
}

std::u32string codePoints(std::string_view text) {
    const std::u16string units = platform::toUtf16(text);
    std::u32string codes;
    for (size_t at = 0; at < units.size(); ++at) {
        const bool pair = (units[at] & 0xFC00) == 0xD800 && at + 1 < units.size() &&
                          (units[at + 1] & 0xFC00) == 0xDC00;
        char32_t code = units[at];
        if (pair) code = 0x10000 + ((code & 0x3FF) << 10 | (units[++at] & 0x3FF));
        codes += code;
    }
    return codes;
}

std::string page(int firstRank, int rows) {
    platform::Xml reply("Response");
    reply.set("error", 0).set("rangeStart", firstRank).set("rangeLength", rows);
    platform::Xml& scores = reply.add("Scores");
    for (int rank = firstRank; rank < firstRank + rows; ++rank) {
        platform::Xml& row = scores.add("Score");
        const char* name = NAMES[static_cast<size_t>(rank) % std::size(NAMES)];
        row.set("rank", rank).set("nickname", name).set("points", 100 - rank);
        if (rank == 31) row.set("guid", G::i().disk->guid());
    }
    return reply.toString();
}

// The input is what the score server tells the running game: the player's rank, the rows around
// it, and then pages for the end and the front of the list.
class LeaderboardTarget final : public Target {
public:
    LeaderboardTarget() {
        network.emplace();
        while (!G::i().stateMainGpu) device.stepUndrawn();
        G::i().mainGpu->createStateGameOver();
        G::i().stateGameOverGpu->showAsStateScores();
        device.settle();
    }

    Inputs seeds() override {
        return {concat(R"(<Response error="0" rank="31" score="69"/>)", REPLY_SEPARATOR,
                       page(30, 3), REPLY_SEPARATOR, page(33, 2), REPLY_SEPARATOR, page(28, 2)),
                R"(<Response error="0" rank="-1"/>)", R"(<Response error="1"/>)"};
    }

    void read(std::string_view input) override {
        std::vector<std::string> replies = platform::split(input, REPLY_SEPARATOR);
        replies.resize(MAX_REPLIES);
        auto& scores = dynamic_cast<flitwen::ScoresManagerLeader&>(*G::i().scoresManager);

        network->reply("/getPlayerScore", replies[0]);
        scores.refresh();
        answerWith(replies[1]);
        scores.loadMoreEnd();
        answerWith(replies[2]);
        scores.loadMoreFront();
        answerWith(replies[3]);
        device.stepUndrawn();
        device.settle();

        require(!scores.waiting, "the list can be refreshed again");
        for (const drive::TestDevice::Event& event : device.events()) {
            require(event.kind != "error", "no error reaches the frame loop");
        }
        network->takeRequests();
        for (const auto& row : G::i().stateGameOverGpu->scoresList.scoreRows) {
            require(std::ranges::none_of(codePoints(row->tbxName->text()), hidesOrShowsABox),
                    "no name in the list holds what would hide or reorder it, or show as a box");
        }
    }

private:
    drive::DeviceOptions options() const {
        drive::DeviceOptions chosen;
        chosen.screen = {320, 480};
        chosen.dataFolder = folder.path();
        chosen.settingsFile = settings.file();
        return chosen;
    }

    void answerWith(const std::string& rows) {
        network->reply("/getScores", rows);
        device.settle();
        device.stepUndrawn();
    }

    test::TempFolder folder;
    const test::ServerSettings settings{test::ScriptedNetwork::URL};
    // Made once the device has begun its run, and kept until the device has ended it.
    std::optional<test::ScriptedNetwork> network;
    drive::Flitwen game;
    drive::TestDevice device{game, options()};
};

}  // namespace

std::unique_ptr<Target> makeLeaderboardTarget() {
    return std::make_unique<LeaderboardTarget>();
}

}  // namespace fuzz
