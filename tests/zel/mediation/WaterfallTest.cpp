/*
 * Tests the waterfall itself, with fake adapters that report success or failure on command. A
 * mediation picks one current adapter by priority and weight, moves on when it fails twice in a
 * row, and ends at an empty adapter until a timer starts it over. The random draw comes from the
 * fixture's `draw`, 0 unless a test changes it, which picks the first adapter among equals. The
 * banner tests add the wish to be shown, which is kept apart from what has loaded.
 */
#include <gmock/gmock.h>

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "support/TestRun.h"
#include "zel/mediation/BannerMediation.h"
#include "zel/mediation/FullScreenMediation.h"

namespace {

using platform::NOT_A_NUMBER;
using testing::ElementsAre;
using zel::Adapter;

struct FakeAd : zel::FullScreenAdapter {
    using FullScreenAdapter::FullScreenAdapter;
    bool isReady() override { return ready; }
    void load() override { ++loads; }
    // Keeps the argument of each call, so a test can tell which show() got through.
    void show(bool canClose) override { shows.push_back(canClose); }
    void fail() { onLoadFail.dispatch(*this); }

    bool ready = false;
    int loads = 0;
    std::vector<bool> shows;
};

struct FakeBanner : zel::BannerAdapter {
    using BannerAdapter::BannerAdapter;
    void load() override { ++loads; }
    void show(bool animate) override {
        // The base class has to run, since nothing in this fake updates `shown`.
        BannerAdapter::show(animate);
        ++shows;
    }
    void succeed() { onLoad.dispatch(*this); }
    void fail() { onLoadFail.dispatch(*this); }

    int loads = 0;
    int shows = 0;
};

template <class Fake, class Mediation>
Fake& add(Mediation& mediation, double priority, double weight = 1) {
    auto adapter = std::make_unique<Fake>(priority, weight);
    // The reference is taken before the move. Moving the pointer does not move the adapter, so the
    // reference holds for as long as the mediation keeps it.
    Fake& added = *adapter;
    mediation.addAdapater(std::move(adapter));
    return added;
}

class WaterfallTest : public testing::Test {
protected:
    WaterfallTest() {
        // Reads `draw` at each call, so a test can change it at any time.
        platform::Random::i().script = [this] { return draw; };
    }

    test::TestRun run;
    double draw = 0;
    zel::FullScreenMediation full;
    zel::BannerMediation banner;
};

TEST_F(WaterfallTest, PicksTheLowestPositivePriorityAndThenByWeight) {
    constexpr int EMPTY = -1;
    // The draw is scaled by the total weight: with weights 1 and 3, 0.24 becomes 0.96 and picks
    // the first, 0.26 becomes 1.04 and picks the second. With 1 and 1 the border lies a hair above
    // 1, between 1.00000008 and 1.00000012. Weight counts only among equal priorities, and
    // priorities of zero, below zero or NaN are never picked. A NaN weight leads to the empty
    // adapter, not to the next priority.
    const struct {
        std::vector<Adapter::Rank> ranks;
        double draw;
        int picked;
    } cases[] = {
        {{{1, 1}, {1, 1}}, 0.50000004, 0},
        {{{1, 1}, {1, 1}}, 0.50000006, 1},
        {{{1, 1}, {1, 3}}, 0.24, 0},
        {{{1, 1}, {1, 3}}, 0.26, 1},
        {{{1, 0}, {1, 0}}, 0.9, 0},
        {{{2, 99}, {0.5, 1}}, 0, 1},
        {{{0, 1}, {-1, 1}, {NOT_A_NUMBER, 1}, {7, 1}}, 0, 3},
        {{{0, 1}}, 0, EMPTY},
        {{{1, NOT_A_NUMBER}, {2, 1}}, 0, EMPTY},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(&given - cases);
        draw = given.draw;
        zel::FullScreenMediation mediation;
        std::vector<Adapter*> added;
        for (const auto& rank : given.ranks) {
            added.push_back(&add<FakeAd>(mediation, rank.priority, rank.weight));
        }
        EXPECT_EQ(&mediation.cur(),
                  given.picked == EMPTY ? mediation.emptyAdapter : added[given.picked]);
        EXPECT_EQ(mediation.timerRevival.running(), given.picked == EMPTY);
    }
}

TEST_F(WaterfallTest, FailsOverAfterTwoFailuresInARowAndRevivesAfter45Seconds) {
    FakeAd& last = add<FakeAd>(full, 2);
    FakeAd& first = add<FakeAd>(full, 1);
    FakeAd& second = add<FakeAd>(full, 1);
    full.load();
    first.fail();
    // A successful load between two failures clears the count, so `first` still has both its
    // chances when the loop begins.
    first.onLoaded.dispatch(first);

    for (FakeAd* ad : {&first, &second, &last}) {
        ASSERT_EQ(&full.cur(), ad);
        const int loads = ad->loads;
        EXPECT_GT(loads, 0);
        ad->fail();
        EXPECT_EQ(ad->loads, loads + 1);
        ad->fail();
    }
    // Asking for the next adapter while on the empty one changes nothing; the 45 seconds still
    // have to pass.
    full.next();
    run.step(44, 1);
    EXPECT_EQ(&full.cur(), full.emptyAdapter);

    first.loads = 0;
    run.step(1, 1);
    EXPECT_EQ(first.loads, 1);
    // Revival gives a clean count as well: one failure does not move it on.
    first.fail();
    EXPECT_EQ(&full.cur(), &first);
    EXPECT_FALSE(full.timerRevival.running());
}

TEST_F(WaterfallTest, ShowsOnlyWhatIsReadyAndPassesOnAnyAdaptersEnd) {
    FakeAd& current = add<FakeAd>(full, 1);
    FakeAd& other = add<FakeAd>(full, 2);
    std::string heard;
    full.onLoaded.add([&heard] { heard += "loaded "; });
    full.onClose.add([&heard] { heard += "closed "; });
    full.onComplete.add([&heard](const zel::FullScreenAdapterCompleteEvent& event) {
        heard += platform::numberToText(event.completePercentage);
    });

    other.ready = true;
    // The current adapter is not ready, so this call is dropped, and it does not cause a load
    // either. It would have been recorded as true.
    full.show(true);
    current.ready = true;
    full.show(false);
    EXPECT_THAT(current.shows, ElementsAre(false));
    EXPECT_EQ(current.loads, 0);

    // Loaded is passed on from the current adapter only, but a close or a completion from
    // whichever adapter sends it.
    other.onLoaded.dispatch(other);
    current.onLoaded.dispatch(current);
    other.onClose.dispatch(other);
    other.onComplete.dispatch({&other, 0.5});
    EXPECT_EQ(heard, "loaded closed 0.5");
}

TEST_F(WaterfallTest, ABannerShowsOnceItIsBothWantedAndLoaded) {
    FakeBanner& ad = add<FakeBanner>(banner, 1);
    banner.setAlign(zel::BannerMediationAlign::ALIGN_BOTTOM);
    banner.show(true);
    // isShown() tells what was asked for, even though nothing has loaded yet.
    EXPECT_TRUE(banner.isShown());
    banner.hide(true);
    ad.succeed();
    EXPECT_EQ(ad.shows, 0);

    banner.show(true);
    // The second call must not show the banner again.
    banner.show(true);
    EXPECT_EQ(ad.shows, 1);
    banner.hide(true);
    EXPECT_FALSE(ad.shown);
}

TEST_F(WaterfallTest, AnAdapterThatFailsFromInsideItsLoadIsPassedOverToo) {
    // Reports its failure before load() has returned, so the mediation is called back in the
    // middle of its own call. The first failure causes a nested second load, whose failure moves
    // on to the next adapter.
    struct Broken : FakeBanner {
        using FakeBanner::FakeBanner;
        void load() override {
            FakeBanner::load();
            fail();
        }
    };
    const Broken& broken = add<Broken>(banner, 1);
    const FakeBanner& next = add<FakeBanner>(banner, 2);
    banner.load();
    EXPECT_EQ(broken.loads, 2);
    EXPECT_EQ(next.loads, 1);
}

TEST_F(WaterfallTest, TheWishForABannerOutlastsFailOverAndRevival) {
    FakeBanner& first = add<FakeBanner>(banner, 1);
    FakeBanner& second = add<FakeBanner>(banner, 2);
    FakeBanner& beyondTheEmptyOne = add<FakeBanner>(banner, 3e9);
    banner.setAlign(zel::BannerMediationAlign::ALIGN_BOTTOM);
    banner.show(true);
    first.succeed();

    // A failure reported by the adapter that is not current also takes the shown banner down,
    // until the current one loads again.
    second.fail();
    EXPECT_FALSE(first.shown);
    first.succeed();
    EXPECT_TRUE(first.shown);

    banner.next();
    second.succeed();
    EXPECT_TRUE(second.shown && !first.shown);
    EXPECT_EQ(second.align, zel::BannerMediationAlign::ALIGN_BOTTOM);

    // Two failures lead to the empty adapter, and the one with priority 3e9 is not tried.
    second.fail();
    second.fail();
    EXPECT_FALSE(second.shown);
    EXPECT_EQ(beyondTheEmptyOne.loads, 0);

    // `first` reports no new load here; its earlier one is enough for it to reappear at revival,
    // as the wish to show still stands.
    run.step(45, 1);
    EXPECT_TRUE(first.shown && !banner.emptyAdapter->shown);
}

}  // namespace
