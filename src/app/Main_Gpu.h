#pragma once

#include <memory>
#include <string_view>

#include "app/DialogOwner.h"
#include "app/Lifecycle.h"
#include "app/ServiceSetUp.h"
#include "platform/gpu/Sprite.h"
#include "zel/utils/WorkSpreadQueue.h"

namespace zel {
class ManualEasyTween;
}

namespace flitwen {

class G;
class SaveErrorBanner;

// The root of the GPU scene, in viewport units. It runs the start-up, one step a frame, and owns
// the four layers on which every screen is made once and then only shown and hidden.
class Main_Gpu : public gpu::Sprite {
public:
    Main_Gpu();

    // Each makes its screen, hidden, unless that exists.
    void createStateGameOver();
    void createStatePause();
    void createStateShop();
    void createStateMores();
    // Every dialog and popup.
    void createEtc() { dialogs.createAll(*layerState4); }

    // Offers coins for a video; `log` names the analytics event of the place that asks.
    void showStateGetFreeCoin(std::string_view log);

    // The last step of the start-up: hands over from the launch screen to the main menu.
    void start();

    // Bottom to top: the play screen; the menu and game over; overlays; dialogs.
    gpu::SpritePtr layerState;
    gpu::SpritePtr layerState2;
    gpu::SpritePtr layerState3;
    gpu::SpritePtr layerState4;

private:
    void initPackManager();
    // The game exports nothing: the bake drives AssetProfiles ahead of time.
    void exportPacks() {}
    void queueStartUp();
    void initDisk();
    void initLocale();
    void initLayersAndLoad();
    void checkPacks();
    void initSaveError();
    void initCatalogues();
    void createStateGame();
    void createStateMain();
    void onLoadingProgress();
    void disk_onSaveError();
    void followMenuTitle(double ds);
    void launch_onFaded(zel::ManualEasyTween& tween);

    G& g;
    zel::WorkSpreadQueue wsq;
    ServiceSetUp services{g};
    Lifecycle lifecycle{g};
    DialogOwner dialogs{g};
    std::shared_ptr<SaveErrorBanner> saveError;
    bool saveFailedEarly = false;
    int idx = 0;  // progress events so far
};

}  // namespace flitwen
