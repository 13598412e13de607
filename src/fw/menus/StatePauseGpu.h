#pragma once

#include <memory>

#include "fw/AmountTile.h"
#include "fw/Screen.h"
#include "fw/menus/SoundToggles.h"

namespace flitwen {

// The overlay of a paused game: resume after a countdown, leave for the menu, or switch the sound.
class StatePauseGpu : public Screen {
public:
    StatePauseGpu();

    void show();
    void hide();
    void updateSoundButtons() { soundToggles.update(); }

    // Seconds until play goes on; the digit shows them rounded up.
    double count() const { return count_; }
    void setCount(double value);

    // Adds "count".
    platform::Property property(std::string_view propertyName) override;

private:
    void waitForPlayer();
    void startCountdown();
    void finishCountdown();
    void drawCount(int digit);

    void btnResume_onBegan(gpu::TouchEvent& event);
    void btnMenu_onBegan(gpu::TouchEvent& event);
    void onKeyDown(platform::KeyEvent& event) override;
    void onDeactivate();

    platform::Member<gpu::Image> btnResume{*this, "btnResume"};
    platform::Member<gpu::Image> btnMenuHitArea{*this, "btnMenuHitArea"};
    platform::Member<gpu::Image> countdownCloud{*this, "countdownCloud"};
    SoundToggles soundToggles{*this};
    std::shared_ptr<AmountTile> numericCount;

    // The fade of the Resume button, and the countdown.
    zel::TweenHandle metResume1;
    zel::TweenHandle metResume2;
    double count_ = 0;
};

}  // namespace flitwen
