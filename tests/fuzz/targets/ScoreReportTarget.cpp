/*
 * Checks that the leaderboard client stays silent whatever the server replies to updateUser() and
 * reportScore(). The constructor puts a counting listener on three signals; read() scripts both
 * replies, sends both requests, waits until they settle and requires a count of zero. Listeners
 * and network live as long as the target, so read() has to start the count afresh for its input.
 */
#include "app/Leaderboard.h"
#include "platform/base/Text.h"
#include "platform/host/HttpRequest.h"
#include "servers/ServerSettings.h"
#include "support/ScriptedNetwork.h"
#include "targets/Target.h"

namespace fuzz {
namespace {

using platform::concat;

// XML 1.0 allows no form feed in a document, so a well-formed reply cannot contain the separator.
constexpr char REPLY_SEPARATOR = '\f';

// The input is the score server's replies to the two requests that expect no answer: the player's
// name, then a score. Whatever they say, the client tells no listener.
class ScoreReportTarget final : public Target {
public:
    ScoreReportTarget() {
        using namespace flitwen;
        leaderboard.onGetPlayerScoreComplete.add(
            {this, [this](const LeaderboardGetPlayerScoreResponse&) { ++signals; }});
        leaderboard.onGetScoresComplete.add(
            {this, [this](const LeaderboardGetScoresResponse&) { ++signals; }});
        leaderboard.onError.add({this, [this](Leaderboard&) { ++signals; }});
    }

    Inputs seeds() override {
        return {concat(R"(<Response error="0" new="true"/>)", REPLY_SEPARATOR,
                       R"(<Response error="0"/>)"),
                concat(R"(<Response error="1" new="maybe"><x/></Response>)", REPLY_SEPARATOR,
                       "<Response error='-1'/>")};
    }

    void read(std::string_view input) override {
        std::vector<std::string> replies = platform::split(input, REPLY_SEPARATOR);
        // A missing reply becomes an empty one and whatever follows the second is dropped: an
        // input without a separator gives the reply and "", one with three parts loses the third.
        replies.resize(2);
        network.reply("/updateUser", replies[0]);
        network.reply("/reportScore", replies[1]);
        signals = 0;
        leaderboard.updateUser("Ann \u2665", "and");
        leaderboard.reportScore(test::LEADERBOARD_ID, 77);
        platform::HttpRequest::settle();
        require(signals == 0, "no reply to these requests reaches a listener");
        // Taking the requests also empties the list, so the next input counts from zero.
        require(network.takeRequests().size() == 2, "each request is sent once");
    }

private:
    int signals = 0;
    test::TestRun run;
    test::ScriptedNetwork network;
    // Declared after run and network, so it is built once they exist and destroyed before them.
    flitwen::Leaderboard leaderboard{"guid", test::ScriptedNetwork::URL, test::SIGNING_KEY};
};

}  // namespace

std::unique_ptr<Target> makeScoreReportTarget() {
    return std::make_unique<ScoreReportTarget>();
}

}  // namespace fuzz
