/*
 * Answers a collision in two parts that are driven separately. The sounds, the hit face and the
 * flash start in strike(), and update() advances the flash. startShake() adds a shake and a
 * directed knock to the monster's position; the juggler runs updateShake() until the shake is over
 * or stop() lets go of the monster. setup() has to run first, since it prepares both the flash and
 * the shake.
 */
#include "fw/play/HitEffects.h"

#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/catalogue/MonsterResourceGpu.h"
#include "zel/gpu/GpuJuggler.h"
#include "zel/tweens/ManualEasyTweenJugglingPool.h"

namespace flitwen {
namespace {

using zel::TF;

constexpr double SHAKE_SECONDS = 0.13;
// A share of the viewport's width.
constexpr double SHAKE_MAGNITUDE = 0.03;
// In art pixels.
constexpr double KNOCK_DISTANCE = 3;
constexpr double KNOCK_SECONDS = 0.06;
constexpr double RECOIL_SECONDS = 0.12;

}  // namespace

HitEffects::HitEffects(const PlayLayout& layout)
    : g(G::i()),
      world(*layout.world),
      obstacleHitEffect(layout.obstacleHitEffect),
      obstacleHitEffectDx(obstacleHitEffect->x() - layout.obstacle->x()),
      obstacleHitEffectDy(obstacleHitEffect->y() - layout.obstacle->y()) {
    obstacleHitEffect->setVisible(false);
}

void HitEffects::setup() {
    const gpu::ImagePtr& flash = obstacleHitEffect;
    world.addChild(flash);
    obstacleHitEffectBidi.addFromArray({
        {{flash, "visible", true}},
        {{flash, "alpha", TF::RIO, 0.5, 1, 0.2},
         0.2,
         {flash, "alpha", TF::RIO, 1, 0, 0.3},
         {flash, "visible", false}},
    });
    shake.init(0, 0, 0, SHAKE_SECONDS, SHAKE_MAGNITUDE * g.VIEWPORT_WIDTH);
}

void HitEffects::strike(gpu::Image& monster) {
    SoundPlayer::i().play(SoundPlayer::SOUND_HIT);
    SoundPlayer::i().play(SoundPlayer::SOUND_HIT_DUCK_SCREAM);
    // This texture also marks the monster as hit: the blinking leaves a monster that wears it
    // alone.
    monster.setTexture(g.monsterResourceGpu->bdHit);
    obstacleHitEffect->setPosition(monster.x() + obstacleHitEffectDx,
                                   monster.y() + obstacleHitEffectDy);
    obstacleHitEffectBidi.start();
}

void HitEffects::startShake(gpu::Image& obs, platform::Point direction) {
    shakeTarget = &obs;
    shake.setOriginalPosition(obs.x(), obs.y());
    shake.start();

    const double length = direction.length();
    // Scales the direction to the knock's length: (3, 4) has length 5, so with a SCALE of 1 it
    // becomes (1.8, 2.4). A zero direction gets a factor of 0, which avoids a division by zero.
    const double factor = length > 0 ? KNOCK_DISTANCE * g.SCALE / length : 0;
    shakeDelta = {direction.x * factor, direction.y * factor};
    knock("shakeX", shakeDelta.x, {this, &HitEffects::shakeX_onOver});
    knock("shakeY", shakeDelta.y, {this, &HitEffects::shakeY_onOver});

    g.juggler->addFunction({this, &HitEffects::updateShake}, "updateShake");
    // The monsters' layer is flattened, so the move of a single monster would not show without
    // this.
    obs.parent()->unflatten();
}

void HitEffects::stop() {
    obstacleHitEffectBidi.stop();
    obstacleHitEffect->setVisible(false);
    stopShake();
}

void HitEffects::stopShake() {
    if (!shakeTarget) return;
    shakeTarget = nullptr;
    g.juggler->removeFunction({this, &HitEffects::updateShake});
}

void HitEffects::update(double ds) {
    if (obstacleHitEffectBidi.isPlaying) obstacleHitEffectBidi.update(ds);
}

platform::Property HitEffects::property(std::string_view name) {
    // The tweens reach the offsets through these names, so they must match those given to knock()
    // and recoil().
    if (name == "shakeX") return platform::Property::field(*this, shakeX);
    if (name == "shakeY") return platform::Property::field(*this, shakeY);
    return {};
}

// Moves one axis out to its distance; when that ends, onOver starts recoil(), which brings it back
// to 0.
void HitEffects::knock(std::string_view axis, double distance,
                       const zel::ManualEasyTween::Listener& onOver) {
    g.metPool->pop()
        .init(this, axis, TF::RO, 0, distance, KNOCK_SECONDS)
        .onOver_add(onOver)
        .start();
}

void HitEffects::recoil(std::string_view axis, double distance) {
    g.metPool->pop().init(this, axis, TF::RIO, distance, 0, RECOIL_SECONDS).start();
}

void HitEffects::updateShake(double ds) {
    // The juggler still runs a function in the frame in which it was removed.
    if (!shakeTarget) return;
    shake.update(ds);
    shakeTarget->setPosition(shake.x + shakeX, shake.y + shakeY);
    if (!shake.isPlaying) stopShake();
}

}  // namespace flitwen
