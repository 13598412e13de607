#pragma once

#include <cstdint>
#include <optional>

#include "fw/Screen.h"
#include "fw/menus/DoubleCoinMeter.h"
#include "fw/menus/DoubleCoinRefill.h"
#include "fw/menus/SoundToggles.h"
#include "zel/tweens/ManualEasyTweenBidi.h"

namespace flitwen {

// The main menu, over the frozen play screen. It takes touches and keys only between its fades,
// and keeps the clock by which double coins come back.
class StateMainGpu : public Screen {
public:
    StateMainGpu();

    void show();
    void hide();
    // Leaves for a new game, with or without a player name.
    void handleStart();
    void updateSoundButtons() { soundToggles.update(); }

    // Adds the double coins that are due; tells whether any were.
    bool updateDoubleCoin() { return refill.update(); }
    // The same, and then draws the stock, the countdown and the gauge.
    void updateDoubleCoinText(double ds = 0, bool forceUpdateStat = false);
    void handleLocalPush() { refill.handleLocalPush(); }
    void cancelLocalPush() { refill.cancelLocalPush(); }

    // Each way from the title's place in the layout, as a share of its height. The bob starts at
    // the top, so the launch screen holds its title that much higher.
    static constexpr double TITLE_BOB_REACH = 0.07;
    // Where the title stands in its bob.
    double titleY() const { return msgTitle->y(); }

    // Adds "titleBob": how far the title has bobbed from its place in the layout.
    platform::Property property(std::string_view propertyName) override;

    platform::Member<gpu::TextField> tbxName{*this, "tbxName"};

private:
    void startTitleBob();
    double titleBob() const { return titleBob_; }
    // The title moves by whole pixels of its art, as pixel art does: by less, its pixels would
    // leave the grid of the sky and the buttons around it.
    void setTitleBob(double units);
    void onShow();
    void wireButtons();
    void update(double ds) override;
    void onKeyDown(platform::KeyEvent& event) override;
    void handleBack();

    void btnStart_onBegan(gpu::TouchEvent& event);
    void btnScore_onBegan();
    void btnMores_onBegan();
    void btnRate_onBegan();
    void btnShop_onBegan();
    void help_onBegan();
    void tbxName_onBegan(gpu::TouchEvent& event);
    void openNameDialog(bool canCancel);

    platform::Member<gpu::Image> msgTitle{*this, "msgTitle"};
    platform::Member<gpu::Image> btnStart{*this, "btnStart"};
    platform::Member<gpu::Image> btnScore{*this, "btnScore"};
    platform::Member<gpu::Image> btnMores{*this, "btnMores"};
    platform::Member<gpu::Image> btnRate{*this, "btnRate"};
    platform::Member<gpu::Image> btnShop{*this, "btnShop"};
    platform::Member<gpu::Image> tbxNameHitArea{*this, "tbxNameHitArea"};
    platform::Member<gpu::Image> msgHelpDoubleCoinHitArea{*this, "msgHelpDoubleCoinHitArea"};
    SoundToggles soundToggles{*this};
    DoubleCoinRefill refill{g};
    DoubleCoinMeter meter{g, *this};
    zel::ManualEasyTweenBidi mtTitle;
    double titleRestY = 0;
    double titleBob_ = 0;
    // The run's clock at the last back press that did not exit.
    std::optional<int32_t> keyboardBackExitTime;
    bool btnStartEventAdded = false;
};

}  // namespace flitwen
