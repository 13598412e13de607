#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/extensions/AdMobStandIn.h"
#include "platform/extensions/AnalyticsStandIn.h"
#include "platform/extensions/SocialSharingStandIn.h"
#include "platform/extensions/VideoStandIn.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Application.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "support/StandIns.h"
#include "support/TestRun.h"

namespace {

using namespace platform;
using test::StandIns;
using testing::ElementsAre;
using testing::IsEmpty;

class StandInTest : public testing::Test {
protected:
    static bool pressKey(int keyCode) { return classic::Stage::i().input.keyDown(keyCode); }
    // The key is pressed only if the tap was taken. Neither closes what is on show, so this can be
    // asked in the middle of a test.
    static bool takesInput() { return StandIns::tapAt({1, 1}) && pressKey(KeyCode::LEFT); }

    // Built before standIns and destroyed after it, so the order of these two members matters.
    test::TestRun run;
    StandIns standIns;
};

TEST_F(StandInTest, TheBannerFillsTheBottomFiftyUnitsOfThePlayArea) {
    const struct {
        Rect playArea, banner;
    } cases[] = {
        {{0, 0, 320, 480}, {0, 430, 320, 50}},      {{0, 0, 640, 1136}, {0, 1036, 640, 100}},
        {{0, 0, 768, 1024}, {64, 924, 640, 100}},   {{0, 40, 480, 720}, {0, 685, 480, 75}},
        {{59, 0, 960, 1704}, {59, 1554, 960, 150}},
    };
    // The banner is 320 by 50 units times a scale. At 480 wide the scale is 1.5, giving 480 by 75
    // at y 40 + 720 - 75 = 685. At 768 it is 2, and the 640 wide banner is centred at x 64.
    for (const auto& given : cases) {
        const gpu::Engine engine({}, given.playArea);
        AdMob::i().showBanner("unit", AdMob::SIZE_SMART_BANNER, AdMob::POSITION_CENTER,
                              AdMob::POSITION_BOTTOM);
        EXPECT_EQ(StandIns::boundsOf("banner"), given.banner) << given.playArea.width;
        // One pixel above the banner a tap is not taken, so the game underneath still gets it.
        EXPECT_FALSE(StandIns::tapAt({given.banner.center().x, given.banner.y - 1}));

        AdMob::i().hideBanner();
        // Hiding twice must report a single hide event.
        AdMob::i().hideBanner();
        EXPECT_THAT(standIns.takeEvents(), ElementsAre("banner show", "banner hide"));
    }
}

TEST_F(StandInTest, AnInterstitialTakesAllInputUntilItsButtonOrTheBackKeyClosesIt) {
    for (const bool byKey : {false, true}) {
        AdMob::i().cacheInterstitial(AdMob::Slot::first, "unit");
        // One long frame lets the pretended fetch finish before the ad is shown.
        run.step(1, AdMobStandIn::FETCH_SECONDS);
        AdMob::i().showInterstitial(AdMob::Slot::first);
        EXPECT_TRUE(takesInput());
        EXPECT_THAT(standIns.takeEvents(), ElementsAre("interstitial show"));

        if (byKey) {
            EXPECT_TRUE(pressKey(KeyCode::BACK));
        } else {
            StandIns::tap("adClose");
        }
        EXPECT_THAT(standIns.takeEvents(), ElementsAre("interstitial close"));
        // Nothing may stay behind on the stage, or the second round would start under the first
        // ad.
        EXPECT_FALSE(classic::Stage::i().hasVisibleContent());
    }
}

TEST_F(StandInTest, TheVideoRunsFiveActiveSecondsAndClosesEarlyOnlyWhenAllowed) {
    VideoStandIn video;
    std::vector<double> watched;
    video.onEnded.add([&watched](double seconds) { watched.push_back(seconds); });

    video.play(false);
    // The frames in this part add up to 150 + 149 + 1 = 300, which is five seconds at 60 frames a
    // second.
    run.step(150);
    const double halfway = StandIns::boundsOf("progress").width;
    EXPECT_FALSE(StandIns::has("adClose"));
    // The back key is swallowed but does not close the video, which goes on to its end.
    EXPECT_TRUE(takesInput() && pressKey(KeyCode::BACK));

    Application::i().onDeactivate.dispatch();
    // A minute passes while the application is inactive and must not count as watched; the
    // progress bar below shows only the 299 active frames.
    run.step(1, 60);
    Application::i().onActivate.dispatch();
    run.step(149);
    EXPECT_NEAR(StandIns::boundsOf("progress").width, 2 * halfway, 4);
    run.step();
    EXPECT_THAT(watched, ElementsAre(5));

    video.play(true);
    // Two frames of a second each, so closing now reports two seconds rather than five.
    run.step(2, 1);
    StandIns::tap("adClose");
    EXPECT_THAT(watched, ElementsAre(5, testing::DoubleNear(2, 1e-9)));
    EXPECT_FALSE(classic::Stage::i().hasVisibleContent());
}

class ComposerTest : public StandInTest {
protected:
    // The handlers count how each composer ended, so a test can tell posting from cancelling.
    ComposerTest() {
        sharing.onComposerFinished.add([this] { ++finished; });
        sharing.onComposerCancelled.add([this] { ++cancelled; });
    }

    SocialSharing& sharing = SocialSharing::i();
    BitmapData picture{32, 48, false, 0x123456};
    int finished = 0;
    int cancelled = 0;
};

TEST_F(ComposerTest, PostWritesWhatWasComposedAndOverwritesNothing) {
    // The first number is taken, so both the text and the picture of the post must move on to
    // 0002.
    Files::write(Files::documentsPath("Share0001.png"), asBytes("older"));
    sharing.displaySocialComposerView("TWITTER", "Look", &picture, "https://example.com/");
    // Wiping the picture after the call shows that the composer kept its own copy: the posted file
    // still has the old colour.
    picture.fillRect(picture.rect(), 0);
    EXPECT_TRUE(takesInput());
    StandIns::tap("sharePost");

    EXPECT_EQ(finished, 1);
    EXPECT_THAT(standIns.takeEvents(), ElementsAre("TWITTER Look https://example.com/"));
    EXPECT_EQ(Files::readText(Files::documentsPath("Share0002.txt")), "Look https://example.com/");
    const BitmapDataPtr posted =
        Picture::decode(Files::read(Files::documentsPath("Share0002.png")));
    EXPECT_EQ(posted->rect(), picture.rect());
    EXPECT_EQ(posted->getPixel32(5, 5), 0xFF123456);
}

TEST_F(ComposerTest, CancelTheBackKeyAndAFailedWriteShareNothing) {
    sharing.displaySocialComposerView("FACEBOOK", "Look", &picture);
    StandIns::tap("shareCancel");
    sharing.displaySocialComposerView("FACEBOOK", "Look");
    pressKey(KeyCode::BACK);
    EXPECT_THAT(Files::list(Device::i().documentsFolder), IsEmpty());

    const test::LogCapture log;
    // The documents folder now names a file, so nothing can be written into it. The post then
    // counts as the third cancel, after the button and the back key.
    Device::i().documentsFolder = Files::applicationPath("standins/standin_post.png");
    sharing.displaySocialComposerView("FACEBOOK", "Look", &picture);
    StandIns::tap("sharePost");

    EXPECT_EQ(cancelled, 3);
    EXPECT_EQ(finished, 0);
    EXPECT_THAT(standIns.takeEvents(), IsEmpty());
    EXPECT_FALSE(classic::Stage::i().hasVisibleContent());
}

TEST_F(StandInTest, AnalyticsGoToTheLogAndTheKeyDoesNot) {
    // The capture has to exist before the first call, or the early lines, the key among them,
    // would escape the check.
    const test::LogCapture log;
    Analytics& analytics = Analytics::i();
    analytics.setApiKey("SECRET");
    analytics.startSession();
    analytics.logEvent("launch", {{"count", 3}, {"type", "A"}});
    analytics.startTimedEvent("flight");
    run.step(2, 1);
    analytics.stopTimedEvent("flight");

    EXPECT_TRUE(log.contains("launch count=3 type=A"));
    EXPECT_TRUE(log.contains("flight seconds=2"));
    EXPECT_FALSE(log.contains("SECRET"));
}

}  // namespace
