// A long run: FLITWEN_MONKEY_FRAMES=100000 FLITWEN_MONKEY_SEED=7 journeys_test
// --gtest_filter='*Monkey*'. With FLITWEN_MONKEY_VERBOSE=1 the log tells all that was done.

#include <cstdlib>
#include <map>

#include <gmock/gmock.h>

#include "../Journey.h"
#include "Monkey.h"
#include "Rules.h"
#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/play/StateGameGpu.h"
#include "platform/base/Log.h"
#include "platform/host/Files.h"
#include "servers/LocalServer.h"
#include "servers/ScriptedServer.h"
#include "zel/gpu/GpuJuggler.h"

namespace test {
namespace {

using flitwen::Disk;
using platform::concat;
using platform::HostKind;
using platform::Value;
using testing::IsEmpty;

// The total over all launches of one test, unless FLITWEN_MONKEY_FRAMES gives another.
constexpr int FRAMES_IN_A_SHORT_RUN = 5000;
// In turn. Only a long launch flies enough to earn a full-screen ad.
constexpr int FRAMES_PER_LAUNCH[] = {2000, 300, 2000, 40'000};
constexpr int ACTIONS_BETWEEN_RESTS = 20;
constexpr double REST_SECONDS = 0.7;
// Enough for a countdown, a fall and the entry of the game-over screen.
constexpr int MOST_EXTRA_RESTS = 10;
// With 20 actions before each rest, the monkey does up to 160 things between two visits to the
// main menu.
constexpr int RESTS_BETWEEN_MENUS = 8;
// Enough to sit through a video and a countdown.
constexpr int MOST_STEPS_TO_THE_MENU = 80;
constexpr int RIVALS = 150;

// An unset variable gives the fallback, while text that does not begin with a number gives 0.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

void newPlayer(Disk&) {}

void poorPlayer(Disk& disk) {
    disk.setPlayerName("ROBIN");
    disk.setCoins(3);
    disk.setDoubleCoinCur(0);
    // The default clock of a device. The first launch is already nine hours later, as
    // playOneLaunch moves the time on before it starts.
    disk.setDoubleCoinLastTime(drive::DeviceOptions().now);
}

void richPlayer(Disk& disk) {
    disk.setPlayerName("WREN");
    // Six more coins would pass the largest 32-bit number, so the run plays right at that limit.
    disk.setCoins(INT32_MAX - 5);
}

// No game writes such a save, but it has a good hash.
void oddPlayer(Disk& disk) {
    // Values of the wrong type, empty lists, unknown names and numbers at or past their limits:
    // loading and play must cope with all of them.
    disk.set(Disk::KEY_PLAYER_NAME, 7);
    disk.set(Disk::KEY_BIRDS, Value::Array{"Bird_Dodo", 1, nullptr});
    disk.set(Disk::KEY_NESTS, Value::Array{});
    disk.set(Disk::KEY_MEDIATION_BANNER, Value::Object{{"admob", Value::Object{{"w", -1}}}});
    disk.setEquipNest("none");
    disk.setCoins(20'000);
    disk.setBestScore(-4);
    disk.setNumLaunches(INT32_MAX);
    disk.setDoubleCoinMax(2);
    disk.setDoubleCoinCur(1);
    disk.setDoubleCoinLastTime(1e300);
}

// Online uses the LocalServer and silent the ScriptedServer; offline leaves the settings file of
// the options as it was.
enum class Network { online, offline, silent };

// The name becomes part of the test's name, and its first letter goes into the seed, so two
// settings with the same initial would share their seeds.
struct Setting {
    const char* name;
    platform::ScreenSize screen;
    HostKind host;
    const char* locale;
    Network network;
    void (*player)(Disk&);
};

// PrintToStringParamName builds the test name from this output, so a setting's name may hold only
// letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, const Setting& setting) {
    return out << setting.name;
}

constexpr Setting SETTINGS[] = {
    {"NewPlayer", {320, 480}, HostKind::android, "en-US", Network::online, newPlayer},
    {"RichOnATablet", {768, 1024}, HostKind::ios, "ja-JP", Network::online, richPlayer},
    {"PoorAndOffline", {720, 1280}, HostKind::android, "ko-KR", Network::offline, poorPlayer},
    {"OddSave", {500, 480}, HostKind::android, "fr-FR", Network::online, oddPlayer},
    {"SilentServer", {640, 960}, HostKind::windows, "de-DE", Network::silent, richPlayer},
    {"Mac", {320, 700}, HostKind::mac, "en-GB", Network::online, newPlayer},
};

// Topmost first: what a player would tap to get rid of each screen.
constexpr std::string_view WAYS_OUT[] = {
    "adClose",
    "shareCancel",
    "houseAd/closeButton",
    "stateGetGpu/bg",
    "stateAskVersionUpdateGpu/btnCancel",
    "stateAskNameGpu/btnCancel",
    "stateDialogDoubleCoinGpu/bg",
    "saveError",
    "stateShopGpu/btnBackHitArea",
    "stateMoresGpu/btnBackHitArea",
    "statePauseGpu/btnMenuHitArea",
    "stateGameOverGpu/btnBackHitArea",
    "stateGameOverGpu/btnMenuHitArea",
};

class MonkeyTest : public Journey, public testing::WithParamInterface<Setting> {
protected:
    MonkeyTest() {
        const Setting& setting = GetParam();
        options.screen = setting.screen;
        options.host = setting.host;
        options.locale = setting.locale;
        options.verbose = fromEnvironment("FLITWEN_MONKEY_VERBOSE", 0) != 0;
        // For NewPlayer with seed 1 this is 1,000,000 + 78 * 1000 = 1,078,000, and the first
        // launch runs with 1,078,001. Initials lie 1000 apart, which leaves room for the launches
        // in between.
        options.seed = 1'000'000ULL * fromEnvironment("FLITWEN_MONKEY_SEED", 1) +
                       std::string_view(setting.name).front() * 1000;
        if (setting.network == Network::online) {
            server.addPlayers(RIVALS);
            // One above the app's own version, so the app hears of an update.
            server.putDocument("flitwen_version_android.txt", concat(flitwen::G::VERSION + 1));
            options.settingsFile = server.settings.file();
        } else if (setting.network == Network::silent) {
            silentServer.setSilent(true);
            options.settingsFile = silentServer.settings.file();
        }
    }

    // From the launch screen on, and back to the main menu at the end.
    void playOneLaunch(int frames) {
        // A new seed and a clock nine hours on make each launch differ from the last, yet the same
        // from run to run.
        ++options.seed;
        options.now += 9 * 60 * 60 * 1000;
        SCOPED_TRACE(concat("the launch with seed ", options.seed));
        device.reset();
        launch();
        // The monkey holds a reference to the device, so it is made anew after each launch, and
        // its frame count starts at 0 again. The inverted seed gives it other random numbers than
        // the device's own. A silent server sends no replies to wait for.
        monkey.emplace(*device, *options.screen, ~options.seed,
                       GetParam().network != Network::silent);
        while (monkey->frames() < frames) {
            for (int rests = 0; rests < RESTS_BETWEEN_MENUS && monkey->frames() < frames; ++rests) {
                ASSERT_NO_FATAL_FAILURE(playAWhile());
            }
            ASSERT_NO_FATAL_FAILURE(goToMainMenu());
            expectOneOfEachAtTheMenu();
        }
        // The device is closed but not destroyed, because its state and events are still read
        // below.
        device->close();
        EXPECT_EQ(saveOnDisk(), device->state()["save"]);
        for (const auto& event : device->events()) {
            ++seen[event.kind == "analytics" ? event.fields.at("name").asText() : event.kind];
        }
    }

    void playAWhile() {
        for (int action = 0; action < ACTIONS_BETWEEN_RESTS; ++action) {
            monkey->act();
            // A fatal assertion leaves only the function it stands in, which is why the callers
            // wrap these calls in ASSERT_NO_FATAL_FAILURE.
            ASSERT_THAT(Rules::always(), IsEmpty()) << where();
            for (const std::string& screen : Rules::shownScreens()) ++seen[screen];
        }
        monkey->rest(REST_SECONDS);
        // Rules::atRest reads the game's screens without checking for null, so it must wait until
        // they have been made.
        if (!flitwen::G::i().stateGameOverGpu) return;
        // The game goes on by itself, and may have brought up a screen just now.
        for (int more = 0; more < MOST_EXTRA_RESTS && !Rules::atRest().empty(); ++more)
            monkey->rest(REST_SECONDS);
        ASSERT_THAT(Rules::atRest(), IsEmpty()) << where();
    }

    void goToMainMenu() {
        for (int step = 0; takeAStepOut(); ++step) {
            // Each step is followed by 0.7 seconds of rest, so the way out may take about 56
            // seconds of play.
            ASSERT_LT(step, MOST_STEPS_TO_THE_MENU) << "no way to the main menu; " << where();
            monkey->rest(REST_SECONDS);
        }
        ASSERT_THAT(Rules::atRest(), IsEmpty()) << where();
    }

    // False when there is none left to take.
    bool takeAStepOut() {
        // The list's order decides: with a dialog over the shop, the dialog's own way out is taken
        // first.
        const auto* way =
            std::ranges::find_if(WAYS_OUT, [this](std::string_view path) { return isShown(path); });
        // A name dialog without a cancel button is left by typing a name. The way found before
        // these taps is still tapped afterwards, in case another screen lay on top.
        if (isShown("stateAskNameGpu") && !isShown("stateAskNameGpu/btnCancel")) {
            device->tap("stateKeyboardGpu/btnA");
            device->tap("stateAskNameGpu/btnOK");
            if (way != std::end(WAYS_OUT)) device->tap(*way);
        } else if (way != std::end(WAYS_OUT)) {
            device->tap(*way);
        } else if (isShown("stateMainGpu")) {
            // The main menu is reached only when its start button takes touches. Until then this
            // reports a step without doing anything, and the caller rests and looks again.
            return !device->node("stateMainGpu/btnStart").touchable;
        } else {
            // No listed way out shows, for example in the middle of a game.
            device->key(platform::KeyCode::BACK);
        }
        return true;
    }

    // Whatever was registered twice, or never taken off, makes this menu differ from the first.
    void expectOneOfEachAtTheMenu() {
        monkey->rest(3);
        const int frameFunctions = flitwen::G::i().juggler->numEntries();
        // The first visit sets the number that later ones must match, in later launches too.
        if (!frameFunctionsAtTheMenu) frameFunctionsAtTheMenu = frameFunctions;
        EXPECT_EQ(frameFunctions, frameFunctionsAtTheMenu)
            << flitwen::G::i().juggler->getDebugNames();
        EXPECT_EQ(flitwen::SoundPlayer::i().isBgmOn(), flitwen::G::i().disk->isBgmOn());
    }

    std::string where() const {
        return concat("frame ", monkey->frames(), ", showing ",
                      testing::PrintToString(Rules::shownScreens()));
    }

    LocalServer server;
    ScriptedServer silentServer;
    std::optional<Monkey> monkey;
    std::optional<int> frameFunctionsAtTheMenu;
    std::map<std::string, int> seen;
};

TEST_P(MonkeyTest, BreaksNoRuleAndCanAlwaysReachTheMainMenu) {
    // The save is preset once, so later launches go on from what the earlier ones left.
    presetSave(GetParam().player);
    const int wanted = fromEnvironment("FLITWEN_MONKEY_FRAMES", FRAMES_IN_A_SHORT_RUN);
    int frames = 0;
    for (size_t launches = 0; frames < wanted; ++launches) {
        // A short run of 5000 asks for 2000, 300 and 2000 frames, then at most 700 of the 40,000.
        // A launch may overrun its share, as frames are counted between whole rounds of actions,
        // so the real count is added up.
        const int length = FRAMES_PER_LAUNCH[launches % std::size(FRAMES_PER_LAUNCH)];
        ASSERT_NO_FATAL_FAILURE(playOneLaunch(std::min(length, wanted - frames)));
        frames += monkey->frames();
    }
    // Without this, a monkey stuck in the menus would pass by breaking no rule.
    EXPECT_GT(seen["gameOver"], 0) << "the monkey never got to play";
    platform::logError(frames, " frames: ", testing::PrintToString(seen));
}

INSTANTIATE_TEST_SUITE_P(Journeys, MonkeyTest, testing::ValuesIn(SETTINGS),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace test
