#pragma once

#include <memory>
#include <string_view>

#include "fw/popups/TapAwayPopup.h"

namespace flitwen {

class AmountTile;

// Announces coins or double coins gained, in front of a turning light that dies away.
class StateGetGpu : public TapAwayPopup {
public:
    StateGetGpu();

    // Digits after "@" for coins, or after "*" for double coins.
    void setValue(std::string_view str);
    void show() override;
    void hide() override;

private:
    void update(double ds) override;

    platform::Member<gpu::Image> light{*this, "light"};
    // Holds the light by its centre.
    gpu::SpritePtr lightLayer;
    std::shared_ptr<AmountTile> numericCoin;
    zel::ManualEasyTween mtLightLayer;
};

}  // namespace flitwen
