/*
 * Creates the game's services one step at a time and stores them in g, where the rest of the game
 * finds them. The steps read what g already holds, such as the disk, the juggler, the stage and
 * the sound layer, so these must be set up earlier. Loading the sounds is the step that ends
 * later, in initSoundComplete. Chance decides whether the version check starts and whether the
 * house ads are given the saved country.
 */
#include "app/ServiceSetUp.h"

#include "app/AssetProfiles.h"
#include "app/Disk.h"
#include "app/G.h"
#include "app/KiipHandlerBase.h"
#include "app/Leaderboard.h"
#include "app/MediationMasterFw.h"
#include "app/Sharing.h"
#include "app/SoundPlayer.h"
#include "app/SoundTable.h"
#include "app/StoreKitHandler.h"
#include "app/VersionChecker.h"
#include "fw/debug/DebugPanel.h"
#include "fw/scores/ScoresManagerLeader.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/classic/Stage.h"
#include "platform/extensions/Analytics.h"
#include "platform/host/Links.h"
#include "platform/host/Settings.h"
#include "zel/SystemInfo.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/sounds/SoundPackManager.h"
#include "zel/utils/ScreenshotTaker.h"
#include "zel/vantrel/Vantrel.h"

namespace flitwen {
namespace {

constexpr double VERSION_CHECK_CHANCE = 0.5;

constexpr std::string_view HOUSE_AD_DOCUMENT = "vantrel-android-default";
constexpr double HOUSE_AD_SAVED_COUNTRY_CHANCE = 0.5;
constexpr double HOUSE_AD_SHARE_OF_VIEWPORT = 0.8;
constexpr uint32_t HOUSE_AD_BORDER_ARGB = 0;
constexpr int HOUSE_AD_BORDER_PIXELS = 1;

bool canOpenScheme(std::string_view scheme) {
    return platform::Links::i().canOpen(platform::concat(scheme, "://"));
}

}  // namespace

void ServiceSetUp::initSounds() {
    g.spm = std::make_unique<zel::SoundPackManager>();
    g.spm->init(SoundPlayer::i(), g.layerStateSoundPack, SOUND_PACK_NAME, SOUND_SETTINGS_NAME,
                g.RELEASE, makeSoundPackCipher(), nullptr, nullptr);
    for (const SoundTableRow& row : SOUND_TABLE) {
        // A row without an id, such as "BGM", only adds a caption; the row after it, with an id,
        // becomes a sound at 12 percent that counts as music.
        if (row.isHeader()) {
            g.spm->lazyCreateDebugSoundLabel(row.label);
        } else {
            g.spm->lazyCreateDebugSoundPackage(row.label, row.id, row.isBgm, row.folder, row.file,
                                               row.volume);
        }
    }
    // The callback looks for the debug panel that the next line makes, and passes over it when
    // there is none.
    g.spm->initSoundsFromLazyAsync(*g.juggler, {this, &ServiceSetUp::initSoundComplete});
    initDebugPanel();
}

void ServiceSetUp::initSoundComplete() {
    // The tuning pages use up the sound table, so they had to wait for the load.
    if (g.debugPanel) g.debugPanel->setupSoundPackManager(*g.spm);
    // The player joins the juggler and starts the music only here, when the sounds have been
    // loaded.
    g.juggler->add(SoundPlayer::i());
    SoundPlayer::i().play(SoundPlayer::BGM_GAME);
}

// The drop-down lists join the same layer later, and so cover the overlay.
void ServiceSetUp::initDebugPanel() {
    if (g.DEBUG) g.debugPanel = g.layerStateSoundPack->emplaceChild<DebugPanel>();
}

void ServiceSetUp::initGameCenter() {
    g.GC_REPORT_SCORE = false;
    g.GC_TEST_MODE = false;
    const platform::Settings& settings = platform::Settings::i();
    // The leaderboard and the scores manager get the same guid, so both know the player by one
    // identity. It comes from g.disk, which therefore has to exist first.
    g.leaderboard = std::make_unique<Leaderboard>(g.disk->guid(), settings.text("score_server.url"),
                                                  settings.text("score_server.key"));
    g.scoresManager = std::make_unique<ScoresManagerLeader>(g.disk->guid());
}

void ServiceSetUp::initGameCenterOld() {
    initGameCenter();
    if (!g.scoresManager) g.scoresManager = std::make_unique<ScoresManagerBase>();
}

void ServiceSetUp::initStoreKit() {
    g.storeKitHandler = std::make_unique<StoreKitHandler>();
    g.storeKitHandler->init();
}

void ServiceSetUp::initSharing() {
    g.sharing = std::make_unique<Sharing>();
    g.sharing->initTellu(g.STAGE_SCALE);
}

// Sharing calls this handler without a null test when a post is finished, so this step must run
// before anything can be shared.
void ServiceSetUp::initKiip() {
    g.kiipHandler = std::make_unique<KiipHandlerBase>();
}

void ServiceSetUp::initFlurry() {
    platform::log("[Main::initFlurry]");
    g.flurry = &platform::Analytics::i();
    // The version and the key are set before the first startSession below, so that the session
    // opens with them.
    g.flurry->setAppVersion(std::to_string(G::VERSION));
    g.flurry->setApiKey(G::FLURRY_API_KEY_ANDROID());
    // Sessions follow the app's activity: each activation starts one and each deactivation stops
    // it.
    g.onActivate.add({this, [this] { g.flurry->startSession(); }});
    g.onDeactivate.add({this, [this] { g.flurry->stopSession(); }});
    g.flurry->startSession();
    g.flurry->setSendEventsOnPause(true);

    // The very first launch sends both events, "launch" with a count of 1; the fifth sends only
    // "launch", with a count of 5.
    if (g.disk->numLaunches() == 1) g.flurryLogEvent("firstLaunch");
    g.flurryLogEvent("launch", {{"count", g.disk->numLaunches()}});
}

void ServiceSetUp::initScreenshotTaker() {
    g.shotTaker = std::make_unique<zel::ScreenshotTaker>(
        *g.stage, *g.juggler, platform::toInt(g.WIDTH), platform::toInt(g.HEIGHT));
}

void ServiceSetUp::initMediation() {
    // The constructor reads the saved configurations, so g.disk must be ready. On a desktop the
    // object is made but not started: callers can still use it, and on a Mac offersVideo answers
    // without any network.
    g.mediationMaster = std::make_unique<MediationMasterFw>();
    if (!zel::SystemInfo::isDesktop()) g.mediationMaster->start();
}

void ServiceSetUp::initVersionCheck() {
    g.versionChecker = std::make_unique<VersionChecker>();
    // The checker exists in either case; only the check itself is left to chance.
    if (platform::Random::i().chance(VERSION_CHECK_CHANCE)) g.versionChecker->startCheck();
}

void ServiceSetUp::initVantrel() {
    g.houseAd = startVantrel();
}

// Leaves the registry as it is and hands ownership to the caller; initVantrel is what stores the
// result.
std::unique_ptr<zel::Vantrel> ServiceSetUp::startVantrel() const {
    auto houseAd =
        std::make_unique<zel::Vantrel>(std::initializer_list{G::SAVE_PATH, SOUND_SETTINGS_NAME});
    houseAd->init(
        platform::concat(platform::Settings::i().text("config_server.url"), HOUSE_AD_DOCUMENT),
        canOpenScheme, *g.stage, HOUSE_AD_SHARE_OF_VIEWPORT * g.VIEWPORT_SCALED_WIDTH,
        HOUSE_AD_SHARE_OF_VIEWPORT * g.VIEWPORT_SCALED_HEIGHT, g.WIDTH, g.HEIGHT, true,
        HOUSE_AD_BORDER_ARGB, HOUSE_AD_BORDER_PIXELS);
    // When the toss fails, start gets nullopt, just as it does when no country has been saved.
    houseAd->start(platform::Random::i().chance(HOUSE_AD_SAVED_COUNTRY_CHANCE)
                       ? g.disk->mediationCountry()
                       : std::nullopt);
    houseAd->onCached.add([] { platform::log("[Main::initVantrel] onCached"); });
    houseAd->onCacheFailed.add([] { platform::log("[Main::initVantrel] onCacheFailed"); });
    houseAd->onLeave.add([] { platform::log("[Main::initVantrel] onLeave"); });
    return houseAd;
}

}  // namespace flitwen
