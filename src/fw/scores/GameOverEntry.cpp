/*
 * Builds the timeline by which the game-over screen comes in, as pages that each start at a number
 * of seconds after the end. The screen turns visible at 0.25 with its title, while the other
 * listed members are set to alpha 0 and wait for the results at 0.75. Buttons are dead from 0.25
 * to 1.0. Nothing moves here: the caller gets the pages and has to run them.
 */
#include "fw/scores/GameOverEntry.h"

#include "app/Disk.h"
#include "app/G.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/play/StateGameGpu.h"
#include "fw/scores/GameOverAds.h"
#include "fw/scores/GameOverLayout.h"
#include "fw/scores/PopIn.h"
#include "fw/scores/ResultsBoard.h"

namespace flitwen {

namespace {

using zel::TF;
using Members = std::vector<gpu::DisplayObjectPtr>;

// Seconds after the end of the game.
constexpr double LOCAL_PUSH_AT = 0.24;
constexpr double TITLE_AT = 0.25;
constexpr double AD_AT = 0.55;
constexpr double HIDE_MONSTERS_AT = 0.7;
constexpr double RESULTS_AT = 0.75;
constexpr double BUTTONS_LIVE_AT = 1.0;

constexpr double TITLE_DIP = 0.4;  // of its height
constexpr double TITLE_DOWN_SECONDS = 0.45;
constexpr double TITLE_UP_SECONDS = 0.25;

constexpr double NEW_ITEM_GROWTH = 0.5;
constexpr double NEW_ITEM_SHIFT = 0.75;

zel::TweenPage titlePage(gpu::DisplayObject& title) {
    // Taken when the pages are built, so the title must be standing at its resting place then.
    const double rest = title.y();
    // A title at 100 that is 50 high dips to 120 and comes back. Both moves take 0.7 seconds, so
    // the save comes at about 0.95, when the title is still.
    const double low = rest + TITLE_DIP * title.height();
    return {TITLE_AT,
            {title, "y", TF::RIO, rest, low, TITLE_DOWN_SECONDS},
            {title, "y", TF::RIO, low, rest, TITLE_UP_SECONDS},
            [] { G::i().disk->save(); }};
}

Members fadingMembers(const GameOverLayout& screen, const ResultsBoard& results) {
    return {screen.titleCoins,
            screen.titleHighScore,
            screen.titleScore,
            screen.scoresLayerHolder,
            screen.scorePanel,
            results.numericScore,
            results.numericBestScore,
            results.numericCoin,
            results.numericTotalCoin,
            screen.msgNoScores,
            screen.loading,
            screen.msgNewItem,
            screen.btnStart,
            screen.btnMenu,
            screen.btnShop,
            screen.btnFreeCoins,
            screen.btnFreeCoinsDisabled,
            screen.btnRate,
            screen.btnTwitter,
            screen.btnFacebook,
            screen.btnWeibo,
            screen.btnRefresh};
}

// These wait, so that a late flap does not press one.
Members timedButtons(const GameOverLayout& screen) {
    // The menu is listed by its hit area here but by `btnMenu` among the fading members, as one is
    // touched and the other seen.
    return {screen.btnStart, screen.btnMenuHitArea, screen.btnShop,     screen.btnFreeCoins,
            screen.btnRate,  screen.btnTwitter,     screen.btnFacebook, screen.btnWeibo};
}

}  // namespace

std::vector<zel::TweenPage> gameOverEntryPages(GameOverLayout& screen, ResultsBoard& results,
                                               GameOverAds& ads) {
    gpu::Image& mark = *screen.msgNewItem;
    // The growth is taken from the mark's own scale: at a scale of 0.8 it is 0.4.
    std::vector<zel::TweenPage> pages = popPages(
        mark, RESULTS_AT, {NEW_ITEM_GROWTH * mark.scaleX(), NEW_ITEM_GROWTH * mark.scaleY()},
        NEW_ITEM_SHIFT);

    pages.push_back({LOCAL_PUSH_AT, [] { G::i().stateMainGpu->handleLocalPush(); }});
    pages.push_back({TITLE_AT, {screen, "visible", true}});
    pages.push_back(fadeInPage(*screen.msgGameOver, TITLE_AT));
    pages.push_back(titlePage(*screen.msgGameOver));
    pages.push_back({AD_AT, {&ads, &GameOverAds::interrupt}});
    pages.push_back({HIDE_MONSTERS_AT, [] { G::i().stateGameGpu->hideObstacles(); }});
    pages.push_back({RESULTS_AT, {&results, &ResultsBoard::startCountUp}});

    for (const auto& member : fadingMembers(screen, results)) {
        zel::TweenPage fade = fadeInPage(*member, RESULTS_AT);
        // The menu button takes the pause button's place.
        if (member == screen.btnMenu) {
            // Has to be added before the page is moved into the list, which leaves `fade` without
            // its contents.
            fade.emplace_back(G::i().stateGameGpu->btnPause, "visible", false);
        }
        pages.push_back(std::move(fade));
        // After the fade, so that it comes before it in a frame that is long enough for both.
        pages.push_back({TITLE_AT, {member, "alpha", 0}});
    }
    for (const auto& button : timedButtons(screen)) {
        pages.push_back({BUTTONS_LIVE_AT, {button, "touchable", true}});
        // Added after the page that turns the button on, for the same reason as the alpha above:
        // when one long frame covers both 0.25 and 1.0, the button must end up live.
        pages.push_back({TITLE_AT, {button, "touchable", false}});
    }
    return pages;
}

}  // namespace flitwen
