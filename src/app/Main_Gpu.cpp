/*
 * Brings the game from an empty GPU scene to the main menu. The constructor puts the juggler, the
 * pack manager and the checkpoint in the registry and queues the start-up steps. The queue, driven
 * by that juggler, then sets up saved data, services, language and layers, waits for the packs,
 * builds the catalogues and the first two screens, and ends in start(). Steps pass their results
 * on through the registry, so moving one can leave a later one with a null pointer. The other
 * screens are made later, on request.
 */
#include "app/Main_Gpu.h"

#include "app/AssetProfiles.h"
#include "app/CreateScreen.h"
#include "app/Disk.h"
#include "app/G.h"
#include "app/Localization.h"
#include "app/Main.h"
#include "app/MediationMasterFw.h"
#include "app/SaveErrorBanner.h"
#include "app/StateLaunch.h"
#include "fw/catalogue/BirdListGpu.h"
#include "fw/catalogue/MonsterResourceGpu.h"
#include "fw/catalogue/NestListGpu.h"
#include "fw/catalogue/NumbersGpu.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/menus/StateMoresGpu.h"
#include "fw/menus/StatePauseGpu.h"
#include "fw/play/StateGameGpu.h"
#include "fw/scores/StateGameOverGpu.h"
#include "fw/shop/StateShopGpu.h"
#include "platform/base/Log.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Texture.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "zel/SystemInfo.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/gpu/display/GpuNumericTile.h"
#include "zel/gpu/display/GpuNumericTileSource.h"
#include "zel/gpu/pack/GpuPackManager.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"
#include "zel/utils/CheckPoint.h"
#include "zel/utils/ManualTimerJugglingPool.h"

namespace flitwen {
namespace {

constexpr int POOLED_TWEENS = 10;
constexpr int POOLED_TIMERS = 10;
constexpr int CACHED_NUMBER_TEXTS = 1000;
constexpr double LAUNCH_FADE_SECONDS = 0.3;

// Each step of the start-up builds on the ones before it, so one that fails ends the app.
template <class Owner>
zel::WorkSpreadQueue::Function step(Owner* owner, void (Owner::*method)()) {
    // Holds a plain pointer to the owner, which must therefore live until the step has run.
    const auto run = [owner, method] {
        try {
            (owner->*method)();
        } catch (const std::exception& error) {
            // Only the message survives, not the type of the exception. Anything not derived from
            // std::exception passes through unchanged.
            throw platform::FatalError(error.what());
        }
    };
    return {owner, run};
}

std::unique_ptr<zel::GpuNumericTileSource> tileSourceOf(const NumbersGpu& numbers) {
    auto source = std::make_unique<zel::GpuNumericTileSource>();
    source->initFromVector(numbers.bds);
    return source;
}

}  // namespace

Main_Gpu::Main_Gpu() : g(G::i()) {
    g.mainGpu = this;
    setScale(g.STAGE_SCALE);
    g.juggler = std::make_unique<zel::GpuJuggler>();
    // The start-up queue, the tweens and the timers all hang on the registry's juggler, which
    // advances only because the engine's own juggler drives it.
    g.gpu->juggler().add(*g.juggler);
    initPackManager();
    exportPacks();
    // Made before the queue starts, since the first progress event already calls g.cp->check().
    g.cp = std::make_unique<zel::CheckPoint>(
        G::path(G::LOADING_CHECK_POINT_PATH),
        platform::Files::documentsPath(G::LOADING_CHECK_POINT_PATH));
    queueStartUp();
}

void Main_Gpu::initPackManager() {
    g.profiles = std::make_unique<AssetProfiles>(g.DEFAULT_SMOOTHING);
    // A plain pointer to what AssetProfiles hands out. It has to be set before queueStartUp, which
    // takes its completion signal.
    g.pm = &g.profiles->forViewport(g.VIEWPORT_WIDTH, g.VIEWPORT_HEIGHT);
}

void Main_Gpu::queueStartUp() {
    wsq.registerToJuggler(*g.juggler);
    wsq.onProgress.add({this, &Main_Gpu::onLoadingProgress});
    // The disk comes first because the language step reads the saved choice from it and later
    // steps save through it. The signal entry holds back what follows until the packs are loaded,
    // as the catalogues and screens are built on them.
    wsq.queueFunction(step(this, &Main_Gpu::initDisk))
        .queueFunction(step(&services, &ServiceSetUp::initSounds))
        .queueFunction(step(&services, &ServiceSetUp::initGameCenter))
        .queueFunction(step(this, &Main_Gpu::initLocale))
        .queueFunction(step(&services, &ServiceSetUp::initStoreKit))
        .queueFunction(step(&services, &ServiceSetUp::initSharing))
        .queueFunction(step(&services, &ServiceSetUp::initKiip))
        .queueFunction(step(&services, &ServiceSetUp::initFlurry))
        .queueFunction(step(&services, &ServiceSetUp::initPushNotification))
        .queueFunction(step(this, &Main_Gpu::initLayersAndLoad))
        .queueSignal(g.pm->onLoadingComplete)
        .queueFunction(step(this, &Main_Gpu::initSaveError))
        .queueFunctionMultiple(
            {step(this, &Main_Gpu::initCatalogues), step(this, &Main_Gpu::createStateGame),
             step(this, &Main_Gpu::createStateMain), step(this, &Main_Gpu::start)});
}

void Main_Gpu::initDisk() {
    g.disk = std::make_unique<Disk>();
    g.disk->load();
    g.disk->onSaveError.add({this, &Main_Gpu::disk_onSaveError});
    // At the largest int the count wraps, where a plain addition would be undefined behaviour.
    g.disk->setNumLaunches(platform::wrappingAdd(g.disk->numLaunches(), 1));
    lifecycle.applySavedSoundFlags();
}

void Main_Gpu::initLocale() {
    const platform::Device& device = platform::Device::i();
    g.locale = device.localeTag;
    // Only a starting value: chooseLanguage reads it as the device's language and may replace it
    // with the saved one or English.
    g.language = device.language();
    g.region = device.region();
    g.localization = std::make_unique<Localization>();
    g.localization->chooseLanguage();
    platform::log("g.language=", g.language);
    platform::log("g.region=", g.region);
}

void Main_Gpu::initLayersAndLoad() {
    g.csEmtpyTex = gpu::Texture::empty(1, 1);
    // The order of this list is the stacking order, as later children are drawn over earlier ones.
    for (gpu::SpritePtr* layer : {&layerState, &layerState2, &layerState3, &layerState4}) {
        *layer = emplaceChild<gpu::Sprite>();
    }
    g.isOldDevice = false;
    g.metPool = std::make_unique<zel::ManualEasyTweenJugglingPool>(POOLED_TWEENS, *g.juggler);
    g.mtPool = std::make_unique<zel::ManualTimerJugglingPool>(POOLED_TIMERS, *g.juggler);
    zel::GpuNumericTile::initStrCache(CACHED_NUMBER_TEXTS);

    if (g.DEBUG) services.initScreenshotTaker();
    services.initMediation();
    services.initVersionCheck();
    // Not subscribed earlier, because the handlers use the disk, the juggler and the StoreKit
    // object that the steps before this one provide. A deactivation before this point does not
    // reach Lifecycle.
    lifecycle.initNativeEvents();
    services.initVantrel();
    g.disk->save();

    // Listens before the loading starts, so that even a load that completes at once is checked.
    g.pm->onLoadingComplete.add({this, &Main_Gpu::checkPacks});
    g.pm->loadStart(true);
    g.pm->onLoadingProgress.add({this, &Main_Gpu::onLoadingProgress});
}

// The game cannot run on packs that are missing or damaged.
void Main_Gpu::checkPacks() {
    // This runs from the completion signal and not as a queued step, so step() does not wrap what
    // is thrown.
    if (g.pm->loadingError()) throw *g.pm->loadingError();
}

void Main_Gpu::initSaveError() {
    saveError = layerState3->emplaceChild<SaveErrorBanner>(g);
    // Shows at once a failure that disk_onSaveError could only note while there was no banner.
    saveError->setVisible(saveFailedEarly);
}

void Main_Gpu::initCatalogues() {
    g.monsterResourceGpu = std::make_shared<MonsterResourceGpu>("Monster_01");
    g.nestListGpu = std::make_unique<NestListGpu>();
    g.nestListGpu->init();
    g.birdListGpu = std::make_unique<BirdListGpu>();
    g.birdListGpu->init();
    g.updateScoreMultiplier();
    g.updateDistanceBonus();
    g.updateFreeCoin();

    g.numbersGpu = std::make_shared<NumbersGpu>("Numbers_A");
    g.numbersGpu2 = std::make_shared<NumbersGpu>("Numbers_B");
    // Each tile source is filled from the `bds` of its NumbersGpu, so both of those must exist by
    // now.
    g.numbersTileSourceGpu = tileSourceOf(*g.numbersGpu);
    g.numbersTileSourceGpu2 = tileSourceOf(*g.numbersGpu2);
}

void Main_Gpu::start() {
    // Fades the launch screen from 1 to 0 over the menu shown below, then makes it invisible and
    // calls launch_onFaded.
    g.metPool->pop()
        .init(g.main->launch, "alpha", zel::TF::RIO, 1, 0, LAUNCH_FADE_SECONDS)
        .onOver_addDobjVisibleFalse()
        .onOver_add({this, &Main_Gpu::launch_onFaded})
        .start();
    // Keeps the time this long step takes from eating into the short fade.
    g.juggler->tryToBeatNumSkipFrames(1);
    g.stateGameGpu->showAsBackgroud();
    g.stateMainGpu->show();
    // After the menu's frame function, which moves its title.
    g.juggler->addFunction({this, &Main_Gpu::followMenuTitle});
    // Keys reach the screens only from here on, once the menu is up, so none arrives in the middle
    // of loading.
    lifecycle.listenToKeys();
    platform::Application::i().requestGarbageCollection();
    g.stateGameGpu->setSkyColor(g.bgColor);
}

// Two titles that stood apart while both show would read as one with a double outline.
void Main_Gpu::followMenuTitle(double /*ds*/) {
    g.main->launch->placeTitle(g.stateMainGpu->titleY());
}

void Main_Gpu::launch_onFaded(zel::ManualEasyTween& /*tween*/) {
    // The title needs following only while both screens show. Left in place, the function would go
    // on moving a hidden launch screen in each frame.
    g.juggler->removeFunction({this, &Main_Gpu::followMenuTitle});
}

void Main_Gpu::createStateGame() {
    createScreen(g.stateGameGpu, "stateGameGpu", *layerState);
}

void Main_Gpu::createStateMain() {
    createScreen(g.stateMainGpu, "stateMainGpu", *layerState2);
}

void Main_Gpu::createStateGameOver() {
    // A screen that already exists is left alone. Going on would hide a game over screen that may
    // be on show.
    if (!createScreen(g.stateGameOverGpu, "stateGameOverGpu", *layerState2)) return;
    g.stateGameOverGpu->hide();
    g.stateGameOverGpu->updateSharingVisibility(true);
}

void Main_Gpu::createStatePause() {
    createScreen(g.statePauseGpu, "statePauseGpu", *layerState3);
}

void Main_Gpu::createStateShop() {
    createScreen(g.stateShopGpu, "stateShopGpu", *layerState3);
}

void Main_Gpu::createStateMores() {
    createScreen(g.stateMoresGpu, "stateMoresGpu", *layerState3);
}

void Main_Gpu::showStateGetFreeCoin(std::string_view log) {
    const auto& video = g.mediationMaster->videoMediation;
    // On iOS a video that exists but is not ready ends the call before the event is logged. Where
    // there is no video object, or on another system, the request goes on to the shop, which
    // createStateShop must have made beforehand.
    if (zel::SystemInfo::isOS_iOS() && video && !video->isReady()) return;
    g.flurryLogEvent(log);
    g.stateShopGpu->handleBuyFreeCoins();
}

void Main_Gpu::onLoadingProgress() {
    // Both the work queue and the pack manager report here, so the count mixes their events. It
    // serves the log alone: the bar takes its value from the checkpoint.
    platform::log("[Main_Gpu::onLoadingProgress] idx=", ++idx);
    g.cp->check();
    g.main->launch->setProgress(g.cp->lastProgressRatio);
}

void Main_Gpu::disk_onSaveError() {
    // Saving starts several steps before initSaveError makes the banner, so an early failure is
    // kept in the flag for it.
    if (saveError) {
        saveError->setVisible(true);
    } else {
        saveFailedEarly = true;
    }
}

}  // namespace flitwen
