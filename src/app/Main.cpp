/*
 * Prepares the classic display list and hands over to the GPU engine. Nothing happens until the
 * object is on the stage, because init needs stage(). It then works in a fixed order: screen size,
 * viewport, registry pointers, launch screen and last the engine, whose root Main_Gpu reads all of
 * these from the registry. The remaining public methods serve the running game through g.main.
 */
#include "app/Main.h"

#include <algorithm>

#include "app/Disk.h"
#include "app/G.h"
#include "app/Main_Gpu.h"
#include "app/StateLaunch.h"
#include "fw/popups/StateDialogGpu.h"
#include "platform/base/Log.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Links.h"
#include "zel/SystemInfo.h"
#include "zel/displays/ToolSpace.h"
#include "zel/math/MathUtil.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"
#include "zel/vantrel/Vantrel.h"

namespace flitwen {
namespace {

constexpr double HOUSE_AD_FIRST_ALPHA = 0.3;
constexpr double HOUSE_AD_FADE_SECONDS = 0.3;

// As wide as the viewport, but on a tablet narrower, or the bottom would be off the screen.
void fitToolSpace(classic::Sprite& layer, const Viewport& viewport) {
    // The smaller ratio makes both sides fit. A tool space of 100 by 200 in a viewport of 300 by
    // 400 has ratios 3 and 2, so it is scaled by 2 to a width of 200, with a margin of 50 on each
    // side.
    const double scale = std::min(viewport.VIEWPORT_WIDTH / zel::ToolSpace::WIDTH,
                                  viewport.VIEWPORT_HEIGHT / zel::ToolSpace::HEIGHT);
    const double margin = (viewport.VIEWPORT_WIDTH - zel::ToolSpace::WIDTH * scale) / 2;
    layer.setPosition(viewport.VIEWPORT_SX + margin, viewport.VIEWPORT_SY);
    layer.setScale(scale);
}

}  // namespace

Main::Main() : g(G::i()) {
    onAddedToStage.add({this, &Main::init});
}

void Main::checkAskVersionUpdate() {
    if (!g.needToUpdate) return;
    g.needToUpdate = false;
    g.stateAskVersionUpdateGpu->show();
}

bool Main::showHouseAd() {
    // Main_Gpu::initDisk has already counted the current run, so a count of 1 is the first launch.
    if (!g.houseAd || !g.houseAd->isReady() || g.disk->numLaunches() <= 1) return false;
    g.metPool->pop()
        .init(g.houseAd->show(), "alpha", zel::TF::RIO, HOUSE_AD_FIRST_ALPHA, 1,
              HOUSE_AD_FADE_SECONDS)
        .start();
    return true;
}

void Main::handleRate() {
    const std::string storePage = G::APP_REVIEW_URL_ANDROID();
    if (platform::Links::i().canOpen(storePage)) {
        platform::Links::i().open(storePage, platform::STORE_SCHEMES);
    }
}

void Main::init() {
    // Without this, being put on the stage again would repeat the whole set-up.
    onAddedToStage.remove({this, &Main::init});
    initStage();
    initWidthHeight();
    initViewportSize();
    g.main = this;
    g.stage = stage();

    // The layer is made in every mode but joins the display list only in debug mode, so the
    // pointer is set either way.
    g.layerStateSoundPack = std::make_shared<classic::Sprite>();
    if (g.DEBUG) {
        fitToolSpace(*g.layerStateSoundPack, g);
        addChild(g.layerStateSoundPack);
    }

    // Must exist before the engine starts, as Main_Gpu reports its loading progress to it through
    // g.main.
    launch = emplaceChild<StateLaunch>();
    launch->setPosition(g.VIEWPORT_SX, g.VIEWPORT_SY);

    initGpu();
    platform::Application::i().requestGarbageCollection();
}

void Main::initStage() {
    stage()->align = classic::StageAlign::topLeft;
    stage()->scaleMode = classic::StageScaleMode::noScale;
    stage()->color = 0;
    stage()->quality = classic::Quality::low;
    platform::Application::i().frameRate = Lifecycle::ACTIVE_FRAME_RATE;
}

void Main::initWidthHeight() {
    const platform::Point screen = zel::SystemInfo::getScreenSize();
    // The shorter side becomes the width whichever way the device is held: 1920 by 1080 gives
    // WIDTH 1080 and HEIGHT 1920.
    g.WIDTH = std::min(screen.x, screen.y);
    g.HEIGHT = std::max(screen.x, screen.y);
}

void Main::initViewportSize() {
    // Overwrites just the Viewport part of the registry, STAGE_SCALE included, which the next line
    // needs.
    static_cast<Viewport&>(g) = Viewport::choose(g.WIDTH, g.HEIGHT);
    setScale(g.STAGE_SCALE);
}

void Main::initGpu() {
    const platform::Rect viewPort{g.VIEWPORT_SCALED_SX, g.VIEWPORT_SCALED_SY,
                                  g.VIEWPORT_SCALED_WIDTH, g.VIEWPORT_SCALED_HEIGHT};
    // The engine gets a factory instead of a finished root because Main_Gpu's constructor uses
    // g.gpu, which this assignment has to set first.
    g.gpu = std::make_unique<gpu::Engine>([] { return std::make_shared<Main_Gpu>(); }, viewPort);
    g.gpu->start();
}

void Main::testLeftSpace() {
    constexpr int ROWS = 1000;
    constexpr double ROW_WIDTH = 320;
    constexpr double MONSTER_WIDTH = 28;
    double free = 0;
    for (int row = 0; row < ROWS; ++row) {
        // A draw that rounds to 3 monsters leaves 320 - 84 = 236 free, and one that rounds to 4
        // leaves 320 - 112 = 208. The share logged therefore lies between 0.65 and 0.7375.
        free +=
            ROW_WIDTH - MONSTER_WIDTH * platform::roundHalfUp(zel::MathUtil::randomNumber(3.3, 4));
    }
    const double share = free / (ROWS * ROW_WIDTH);
    platform::log("[Main::testLeftSpace] ", share);
    platform::log(share);
}

}  // namespace flitwen
