#include <gmock/gmock.h>

#include "ScoresJourney.h"
#include "platform/codec/Picture.h"
#include "servers/HostileServer.h"
#include "zel/vantrel/Vantrel.h"

namespace test {
namespace {

using flitwen::G;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int SECOND = 60;

class RedirectTest : public ScoresJourney {
protected:
    RedirectTest() {
        presetSave([](flitwen::Disk& disk) { disk.setPlayerName("Wren"); });
        elsewhere.reply("/o.png",
                        std::string(platform::asText(platform::Picture::encodePng({20, 30}))));
    }

    // The port of the server that no redirect may reach, as ":PORT".
    std::string elsewherePort() const {
        const std::string url = elsewhere.url("");
        return url.substr(url.rfind(':'));
    }

    // Launches until the house ad has either its picture or its failure.
    void launchForTheHouseAd(const ServerSettings& settings) {
        options.settingsFile = settings.file();
        launch();
        while (!G::i().houseAd) device->step();
        ASSERT_TRUE(device->settle());
        device->step(SECOND);
        ASSERT_TRUE(device->settle());
        device->step(SECOND);
    }

    // From the second launch on, the main menu shows a house ad as soon as it is ready.
    bool houseAdIsReadyOrShown() const { return G::i().houseAd->isReady() || isShown("houseAd"); }

    // Plain http, on another port, and named by no setting.
    LoopbackServer elsewhere;
};

// Every endpoint of a trusted https server moves to the same path over plain http. Not one
// request goes there, and the game fares as it does without a connection.
TEST_F(RedirectTest, NoRequestOverHttpsGoesOnOverPlainHttp) {
    ScriptedServer secure(LoopbackServer::Scheme::https);
    secure.answerOthers([this](const std::string& path) {
        return LoopbackServer::Answer(301, "", elsewhere.url(path));
    });
    launchWith(secure.settings);
    endGame({.score = 5});
    pass(2);
    ASSERT_TRUE(device->settle());
    pass(1);

    EXPECT_THAT(elsewhere.takeRequests(), IsEmpty());
    const std::vector<std::string> asked = secure.takeRequests();
    for (const char* start : {"/updateUser?", "/reportScore?", "/getPlayerScore?",
                              "/config/default_", "/config/vantrel-android-default", "/geo"}) {
        EXPECT_THAT(asked, Contains(StartsWith(start)));
    }
    EXPECT_TRUE(shows("msgNoScores"));
    EXPECT_FALSE(houseAdIsReadyOrShown());
}

// A house-ad picture whose address passes the web-address rule moves to one that the rule
// refuses. The picture is not fetched from there, and no house ad is ready; a move to an address
// that passes still fetches it.
TEST_F(RedirectTest, AHouseAdPictureMovesOnlyToAnAddressThatTheRulePasses) {
    HostileServer server;
    server.answerAll(HostileServer::Kind::wellFormed);
    const std::string picture = std::string(HostileServer::PICTURES) + "house.png";
    for (const std::string host : {"user:pw@127.0.0.1", "2130706433", "0x7f.1"}) {
        server.redirect(picture, "http://" + host + elsewherePort() + "/o.png");
        launchForTheHouseAd(server.settings);
        EXPECT_THAT(server.takeRequests(picture), testing::SizeIs(1)) << host;
        EXPECT_THAT(elsewhere.takeRequests(), IsEmpty()) << host;
        EXPECT_FALSE(houseAdIsReadyOrShown()) << host;
    }

    server.redirect(picture, "http://127.0.0.1" + elsewherePort() + "/o.png");
    launchForTheHouseAd(server.settings);
    EXPECT_THAT(elsewhere.takeRequests(), testing::ElementsAre("/o.png"));
    EXPECT_TRUE(houseAdIsReadyOrShown());
}

}  // namespace
}  // namespace test
