#include <gmock/gmock.h>

#include "platform/codec/Json.h"
#include "platform/extensions/AdColonyStandIn.h"
#include "platform/extensions/AdMobStandIn.h"
#include "platform/extensions/VungleStandIn.h"
#include "support/StandIns.h"
#include "support/TestRun.h"
#include "zel/mediation/AdColonyFullScreenAdapter.h"
#include "zel/mediation/AdmobDrovakBannerAdapter.h"
#include "zel/mediation/AdmobDrovakFullScreenAdapter.h"
#include "zel/mediation/BannerMediation.h"
#include "zel/mediation/FullScreenMediation.h"
#include "zel/mediation/VungleFullScreenAdapter.h"

namespace {

using platform::AdColonyStandIn;
using platform::AdMobStandIn;
using platform::VungleStandIn;
using test::StandIns;
using testing::ElementsAre;
using Slot = platform::AdMob::Slot;

class AdapterTest : public testing::Test {
protected:
    AdapterTest() {
        listen(vungle);
        listen(adColony);
    }

    void listen(zel::FullScreenAdapter& adapter) {
        adapter.onLoaded.add([this] { heard += "loaded "; });
        adapter.onLoadFail.add([this] { heard += "failed "; });
        adapter.onShow.add([this] { heard += "shown "; });
        adapter.onClose.add([this] { heard += "closed "; });
        adapter.onComplete.add([this](const zel::FullScreenAdapterCompleteEvent& event) {
            heard += platform::concat(event.completePercentage, ' ');
        });
    }

    // What the adapters reported since the last call, once that many seconds have passed.
    std::string after(double seconds) {
        // Time moves in half-second steps: 2.5 seconds are five steps, and 0 seconds are none,
        // which leaves just what was reported synchronously.
        run.step(static_cast<int>(seconds * 2), 0.5);
        return std::exchange(heard, {});
    }

    test::TestRun run;
    StandIns standIns;
    zel::VungleFullScreenAdapter vungle{{"app"}, 0, false, false, 1, 1};
    zel::AdColonyFullScreenAdapter adColony{"options", "app", "zone", 1, 1};
    std::string heard;
};

TEST_F(AdapterTest, OnlyAnEntryWithAPriorityGivesAUsableAdapter) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"vungle": {"p": 1, "w": 1}})", true},
        {R"({"other": {"p": 1, "w": 1}})", false},
        {R"({"vungle": {"w": 1}})", false},
        {R"({"vungle": {"p": "first", "w": 1}})", false},
        {R"({"vungle": 1})", false},
        {R"({"vungle": null})", false},
        {R"(["vungle"])", false},
    };
    for (const auto& [document, usable] : cases) {
        zel::FullScreenMediation mediation;
        zel::VungleFullScreenAdapter::createAndAdd(platform::Json::parse(document), mediation,
                                                   {"app"}, 0, false, false);
        EXPECT_EQ(mediation.isReady(), usable) << document;
    }
}

TEST_F(AdapterTest, VungleIsPolledEverySecondForAMinute) {
    vungle.load();
    EXPECT_EQ(after(0), "loaded ");

    VungleStandIn::i().hasFill = false;
    vungle.load();
    EXPECT_EQ(after(2.5), "");
    // The ad turns up at 2.5 seconds but is noticed at the next poll, at 3.
    VungleStandIn::i().hasFill = true;
    EXPECT_EQ(after(0.5), "loaded ");
    EXPECT_FALSE(vungle.timer.running());

    VungleStandIn::i().hasFill = false;
    vungle.load();
    EXPECT_EQ(after(30), "");
    // Loading again halfway does not restart the minute: 30 + 29.5 + 0.5 seconds still end in one
    // failure.
    vungle.load();
    EXPECT_EQ(after(29.5), "");
    EXPECT_EQ(after(0.5), "failed ");
    EXPECT_EQ(after(90), "");
}

TEST_F(AdapterTest, AdColonyIsAwaitedForAMinute) {
    AdColonyStandIn& network = AdColonyStandIn::i();
    network.setHasFill(false);
    adColony.load();
    // While the adapter waits, none of these may end the wait: news that there is no ad, a status
    // with another code, or one without a value.
    network.setHasFill(false);
    network.onStatus.dispatch({"Other", "AdAvailabilityChange|true"});
    network.onStatus.dispatch({"AdColony", "AdAvailabilityChange"});
    EXPECT_EQ(after(59.5), "");
    EXPECT_EQ(after(0.5), "failed ");

    // The wait is over, so a late ad is not announced until load() is called again.
    network.onStatus.dispatch({"AdColony", "AdAvailabilityChange|true"});
    EXPECT_EQ(after(0), "");
    adColony.load();
    network.setHasFill(true);
    EXPECT_EQ(after(0), "loaded ");
    EXPECT_EQ(after(90), "");
}

TEST_F(AdapterTest, VideosReportThePartWatched) {
    // Vungle passes on the fraction watched, so 0.8 stays 0.8. AdColony reports a video as either
    // finished or not, so 0.9 becomes 0. The completion comes before the close in both.
    const struct {
        zel::FullScreenAdapter& adapter;
        platform::VideoStandIn& video;
        double watched;
        const char* reports;
    } cases[] = {
        {vungle, VungleStandIn::i().video, 1, "shown 1 closed "},
        {vungle, VungleStandIn::i().video, 0.8, "shown 0.8 closed "},
        {adColony, AdColonyStandIn::i().video, 1, "shown 1 closed "},
        {adColony, AdColonyStandIn::i().video, 0.9, "shown 0 closed "},
    };
    for (const auto& given : cases) {
        given.video.endsAtFraction = given.watched;
        given.adapter.show(false);
        EXPECT_FALSE(given.adapter.isReady());
        EXPECT_EQ(after(5), given.reports);
        EXPECT_THAT(standIns.takeEvents(), ElementsAre("video show", "video close"));
        EXPECT_TRUE(given.adapter.isReady());
    }
}

TEST_F(AdapterTest, AVideoNetworkWithoutFillIsPassedOverAfterTwoMinutes) {
    VungleStandIn::i().hasFill = false;
    const platform::Value data =
        platform::Json::parse(R"({"vungle": {"p": 1, "w": 1}, "adcolony": {"p": 2, "w": 1}})");
    zel::FullScreenMediation mediation;
    zel::VungleFullScreenAdapter::createAndAdd(data, mediation, {"app"}, 0, false, false);
    zel::AdColonyFullScreenAdapter::createAndAdd(data, mediation, "options", "app", "zone");
    mediation.load();

    // Vungle is first by priority and gives up after 60 seconds. Its first failure earns another
    // load and the second, at 120 seconds, hands over to AdColony, which has an ad.
    after(119.5);
    EXPECT_FALSE(mediation.isReady());
    after(0.5);
    EXPECT_TRUE(mediation.isReady());
}

TEST_F(AdapterTest, AnInterstitialIsReadyFromItsFetchToItsShow) {
    zel::AdmobDrovakFullScreenAdapter first("unit", Slot::first, 1, 1);
    zel::AdmobDrovakFullScreenAdapter second("unit", Slot::second, 1, 1);
    listen(first);
    listen(second);
    for (zel::FullScreenAdapter* adapter : {&first, &second}) {
        adapter->load();
        EXPECT_EQ(after(1), "loaded ");
        EXPECT_TRUE(adapter->isReady());
        // Each adapter has its own slot, so loading one must not make the other look ready.
        EXPECT_NE(first.isReady(), second.isReady());
        adapter->show(true);
        EXPECT_FALSE(adapter->isReady());
        StandIns::tap("adClose");
        EXPECT_EQ(after(0), "shown closed ");
    }
    // Both adapters share one network, which is set up once.
    EXPECT_EQ(AdMobStandIn::i().timesInitialised, 1);

    // An ad that failed to show is used up. The single "failed " covers both the show and the next
    // load, so the failed show reported neither "shown" nor "closed".
    AdMobStandIn::i().failsToShow = true;
    first.load();
    after(1);
    first.show(true);
    AdMobStandIn::i().hasFill = false;
    first.load();
    EXPECT_EQ(after(1), "failed ");
}

TEST_F(AdapterTest, TheBannerTakesItsAlignmentAtTheNextShow) {
    zel::BannerMediation mediation;
    mediation.addAdapater(std::make_unique<zel::AdmobDrovakBannerAdapter>(5, "unit", 1, 1));
    mediation.load();
    mediation.show(true);
    mediation.setAlign(zel::BannerMediationAlign::ALIGN_BOTTOM);
    // The banner already on screen stays at the top; the new alignment counts from the next show.
    EXPECT_EQ(StandIns::boundsOf("banner").y, 0);

    mediation.hide(true);
    mediation.show(true);
    EXPECT_EQ(StandIns::boundsOf("banner").bottom(), 1136);
    // There is no second adapter to move to, so the banner disappears.
    mediation.next();
    EXPECT_FALSE(StandIns::has("banner"));
}

}  // namespace
