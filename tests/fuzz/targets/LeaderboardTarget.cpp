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
constexpr const char* NAMES[] = {"Ann", "\u202EnnA", "A\x7Fn\u200Bn\u2066"};

// Controls, direction marks, embeddings, overrides and isolates, and the zero-width characters:
// what would hide or reorder a stranger's name around it.
bool hidesOrReorders(char16_t unit) {
    return unit < u' ' || (unit >= 0x7F && unit <= 0x9F) || unit == 0x061C ||
           (unit >= 0x200B && unit <= 0x200F) || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069) || unit == 0xFEFF;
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
            require(std::ranges::none_of(platform::toUtf16(row->tbxName->text()), hidesOrReorders),
                    "no name in the list holds what would hide or reorder it");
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
