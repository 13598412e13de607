#pragma once

#include "app/Shake.h"
#include "fw/play/PlayLayout.h"
#include "zel/tweens/ManualEasyTweenBidi.h"

namespace flitwen {

// What happens to the monster that the bird flew into: a face, a flash, and a knock with a shake.
class HitEffects : public platform::PropertyOwner {
public:
    explicit HitEffects(const PlayLayout& layout);

    // Puts the flash above all that the world holds by now.
    void setup();

    // The sounds, the face and the flash.
    void strike(gpu::Image& monster);
    // Knocks the monster along `direction`; without one, it only shakes.
    void startShake(gpu::Image& obs, platform::Point direction);
    // Puts the flash away and lets go of the monster, whose image a new game will use again.
    void stop();
    // The flash. The shake runs on the juggler.
    void update(double ds);

    // "shakeX" and "shakeY".
    platform::Property property(std::string_view name) override;

private:
    void knock(std::string_view axis, double distance,
               const zel::ManualEasyTween::Listener& onOver);
    void recoil(std::string_view axis, double distance);
    void shakeX_onOver() { recoil("shakeX", shakeDelta.x); }
    void shakeY_onOver() { recoil("shakeY", shakeDelta.y); }
    void updateShake(double ds);
    void stopShake();

    G& g;
    gpu::Sprite& world;
    const gpu::ImagePtr obstacleHitEffect;
    // From a monster to the flash on it.
    const double obstacleHitEffectDx;
    const double obstacleHitEffectDy;
    zel::ManualEasyTweenBidi obstacleHitEffectBidi;

    Shake shake;
    gpu::DisplayObject* shakeTarget = nullptr;
    // The whole knock, and how much of it shows now.
    platform::Point shakeDelta;
    double shakeX = 0;
    double shakeY = 0;
};

}  // namespace flitwen
