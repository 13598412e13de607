/*
 * Reads the live screens, save, sound channels and frame functions, and reports each broken rule
 * as a sentence. One set of rules holds after any action, even halfway through a fade; the
 * stricter set includes the first and holds once the app has come to rest. An empty list means
 * that all held. Nothing in the app is changed, so the rules can be asked at any time, but the
 * stricter set needs the game's screens to exist.
 */
#include "Rules.h"

#include <algorithm>

#include "app/Disk.h"
#include "app/G.h"
#include "app/Main_Gpu.h"
#include "app/MediationMasterFw.h"
#include "app/SoundPlayer.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/menus/StateMoresGpu.h"
#include "fw/menus/StatePauseGpu.h"
#include "fw/play/StateGameGpu.h"
#include "fw/popups/StateDialogGpu.h"
#include "fw/popups/StateKeyboardGpu.h"
#include "fw/scores/StateGameOverGpu.h"
#include "fw/shop/StateShopGpu.h"
#include "zel/gpu/GpuJuggler.h"

namespace test::Rules {
namespace {

using flitwen::G;
using platform::concat;

// Collects faults instead of stopping at the first, so one call tells all that is wrong. Being an
// aggregate, it can also start from a list of earlier faults.
struct Check {
    // The text states the rule as it should hold, and is reported when it does not.
    void that(bool holds, std::string rule) {
        if (!holds) faults.push_back(std::move(rule));
    }

    Faults faults;
};

// A screen that has not been made counts as hidden.
bool shows(const gpu::SpritePtr& screen) {
    return screen && screen->visible();
}

// Screens are the grandchildren of mainGpu, one level below its layers. The list is empty until
// mainGpu exists, and a layer that is not a Sprite would throw std::bad_cast.
std::vector<gpu::DisplayObjectPtr> allScreens() {
    std::vector<gpu::DisplayObjectPtr> screens;
    if (!G::i().mainGpu) return screens;
    for (const gpu::DisplayObjectPtr& layer : G::i().mainGpu->children()) {
        for (const auto& screen : dynamic_cast<gpu::Sprite&>(*layer).children()) {
            screens.push_back(screen);
        }
    }
    return screens;
}

// A screen's frame function goes by the screen's name.
auto frameFunctionsOf(const gpu::DisplayObject& screen) {
    // The debug names come one to a line, and whole lines are compared. A result of 2 means that
    // the screen was registered twice.
    return std::ranges::count(platform::split(G::i().juggler->getDebugNames(), '\n'),
                              screen.name());
}

bool hasRepeats(std::vector<std::string> ids) {
    // Sorting puts equal ids side by side; the list is a copy, so the save keeps its order.
    std::ranges::sort(ids);
    return std::ranges::adjacent_find(ids) != ids.end();
}

void checkWhoHasThePlayer(Check& check) {
    const G& g = G::i();
    const flitwen::StateGameGpu& game = *g.stateGameGpu;
    // A paused or finished game still counts as running as long as its frame function is
    // registered.
    const bool gameRuns = frameFunctionsOf(game) > 0;
    const gpu::SpritePtr menus[] = {g.stateMainGpu, g.stateMoresGpu, g.stateShopGpu,
                                    g.stateGameOverGpu, g.statePauseGpu};
    const auto numMenus = std::ranges::count_if(menus, shows);
    // The shop can be opened from the game-over screen, and the game is still over while it shows.
    const bool afterGame = g.stateGameOverGpu->shownAsGameOver || g.stateShopGpu->backToGameOver;

    check.that(game.visible(), "the scenery shows");
    check.that(numMenus <= 1, "at most one menu shows");
    check.that(numMenus > 0 || gameRuns, "a menu shows, or a game runs");
    // Equality checks both directions: no pause screen without a paused game, and no paused game
    // without its pause screen.
    check.that(shows(g.statePauseGpu) == (gameRuns && game.isPaused),
               "the pause screen shows exactly over a paused game");
    check.that(afterGame == (gameRuns && game.isGameOver),
               "a game that is over has its game-over screen, and no other has");
    check.that(!gameRuns || game.isPaused || game.isGameOver || numMenus == 0,
               "no game is played under a menu");
    check.that(!gameRuns || !(shows(g.stateMainGpu) || shows(g.stateMoresGpu)),
               "the scenery stands still under the main menu");
    const auto& banner = g.mediationMaster->bannerMediation;
    // A banner may show over a menu or after a game, and there may be no banner at all.
    check.that(numMenus > 0 || game.isGameOver || !banner || !banner->isShown(),
               "no banner covers a game");
    check.that(shows(g.stateAskNameGpu) == shows(g.stateKeyboardGpu),
               "the name dialog and the keyboard go together");
}

void checkButtonsCanBeSeen(Check& check, const gpu::DisplayObject& screen) {
    const auto* container = dynamic_cast<const gpu::Sprite*>(&screen);
    if (!container) return;
    for (const gpu::DisplayObjectPtr& member : container->children()) {
        const std::string& name = member->name();
        // A name such as btnBackHitArea also starts with "btn", but is let off by its ending.
        if (!member->visible() || !name.starts_with("btn") || name.ends_with("HitArea")) continue;
        check.that(member->alpha() > 0, concat(screen.name(), '/', name, " has faded in"));
    }
}

}  // namespace

Faults always() {
    const G& g = G::i();
    Check check;
    // Before the save is loaded there is nothing to check, and the lines below would read through
    // a null pointer.
    if (!g.disk) return {};
    check.that(g.disk->coins() >= 0, "coins are not negative");
    check.that(g.disk->doubleCoinCur() >= 0, "double coins are not negative");
    check.that(!hasRepeats(g.disk->birds()) && !hasRepeats(g.disk->nests()),
               "nothing is bought twice");
    for (const gpu::DisplayObjectPtr& screen : allScreens()) {
        check.that(frameFunctionsOf(*screen) <= 1, concat(screen->name(), " runs once a frame"));
    }
    const auto isMusic = [](const auto& each) {
        return each->id == flitwen::SoundPlayer::BGM_GAME;
    };
    check.that(std::ranges::count_if(flitwen::SoundPlayer::i().channelInfos2, isMusic) <= 1,
               "the music plays once");
    return check.faults;
}

Faults atRest() {
    // Starts with the faults of the looser rules, so callers at rest need not ask for both.
    Check check{always()};
    checkWhoHasThePlayer(check);
    for (const gpu::DisplayObjectPtr& screen : allScreens()) {
        if (screen->visible()) {
            check.that(screen->alpha() == 1, concat(screen->name(), " is not left half faded"));
            // A screen can be opaque while one of its buttons is still at alpha 0, so the buttons
            // are checked separately.
            checkButtonsCanBeSeen(check, *screen);
        } else if (screen != G::i().stateGameOverGpu || !G::i().stateGameOverGpu->shownAsGameOver) {
            // A hidden screen must have given up its frame function. The game-over screen alone
            // may keep it, while shownAsGameOver is set.
            check.that(frameFunctionsOf(*screen) == 0,
                       concat(screen->name(), " rests when hidden"));
        }
    }
    return check.faults;
}

std::vector<std::string> shownScreens() {
    std::vector<std::string> names;
    for (const gpu::DisplayObjectPtr& screen : allScreens()) {
        if (screen->visible()) names.push_back(screen->name());
    }
    return names;
}

}  // namespace test::Rules
