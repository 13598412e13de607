/*
 * Hangs the light in a layer whose origin is the light's centre, so that turning the layer spins
 * the light on the spot. The layer also carries the fading alpha, and both advance in `update`,
 * which runs only between `show` and `hide`.
 */
#include "fw/popups/StateGetGpu.h"

#include "fw/AmountTile.h"
#include "platform/base/Numbers.h"
#include "zel/gpu/display/GpuGameSprite.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"

namespace flitwen {
namespace {

constexpr double LIGHT_TURN_PER_SECOND = platform::toRadians(90);
// Above 1, so that the light holds its full strength for a while.
constexpr double LIGHT_FROM_ALPHA = 1.5;
constexpr double LIGHT_SECONDS = 3;

}  // namespace

StateGetGpu::StateGetGpu() {
    importLayout("StateGet");

    // Measured before the light moves into the layer, since both positions below come from it.
    const platform::Rect box = light->bounds();
    lightLayer = zel::GpuDisplayUtil::dobjSwitch(*light, std::make_shared<zel::GpuGameSprite>());
    lightLayer->setName("lightLayer");
    lightLayer->setPosition(box.x + box.width / 2, box.y + box.height / 2);
    lightLayer->addChild(light);
    // A light 200 wide and 100 high goes to -100, -50, which brings its centre to the layer's
    // origin.
    light->setPosition(-box.width / 2, -box.height / 2);
    mtLightLayer.init(lightLayer, "alpha", zel::TF::RIO, LIGHT_FROM_ALPHA, 0, LIGHT_SECONDS);

    numericCoin = emplaceChild<AmountTile>("numericCoin");
}

void StateGetGpu::setValue(std::string_view str) {
    numericCoin->draw(str, {0, popup->y(), savedWidth, popup->height()}, AmountTile::HALIGN_CENTER);
}

void StateGetGpu::show() {
    TapAwayPopup::show();
    mtLightLayer.start();
    setUpdating(true);
}

void StateGetGpu::hide() {
    setUpdating(false);
    mtLightLayer.stop();
    TapAwayPopup::hide();
}

void StateGetGpu::update(double ds) {
    lightLayer->setRotation(lightLayer->rotation() + LIGHT_TURN_PER_SECOND * ds);
    mtLightLayer.update(ds);
}

}  // namespace flitwen
