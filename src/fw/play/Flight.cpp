/*
 * Moves one bird by flaps, drag and gravity, and keeps two copies a world's width to either side
 * of it. setBird must come before the rest, since it gives the birds their pictures and sets the
 * height that initBirdPos uses. Frame time is gathered in updateMovement and spent in fixed steps,
 * after which the rotation and the copies follow the bird.
 */
#include "fw/play/Flight.h"

#include "app/SoundPlayer.h"
#include "app/Viewport.h"

namespace flitwen {
namespace {

// In art pixels and ticks.
constexpr double BIRD_SIZE = 30;
// Negative because step subtracts it, while y grows downwards. A flap's -5.61 gains 0.3 a tick, so
// the bird begins to fall after 19 ticks.
constexpr double GRAVITY = -0.3;
constexpr double FLAP_VX = 3.5174999999999996;
constexpr double FLAP_VY = 5.61;

}  // namespace

Flight::Flight(const Viewport& viewport, gpu::Sprite& world, double perchY)
    : bird(world.emplaceChild<BirdGpu>()),
      bird2(world.emplaceChild<BirdGpu>()),
      bird3(world.emplaceChild<BirdGpu>()),
      birdSize(BIRD_SIZE * viewport.SCALE),
      scale(viewport.SCALE),
      gravity(GRAVITY * scale),
      vx(FLAP_VX * scale),
      vy(FLAP_VY * scale),
      worldWidth(viewport.VIEWPORT_WIDTH),
      birdBoundLeft(-birdSize / 2),
      birdBoundRight(worldWidth + birdSize / 2),
      startTop(perchY) {
    bird->setName("bird");
    bird2->setName("bird2");
    bird3->setName("bird3");
}

void Flight::setBird(const BirdInfoGpu& info) {
    for (BirdGpu* each : {bird.get(), bird2.get(), bird3.get()}) each->init(info);
    // A bird chosen after a game is still turned to fall.
    birdHeight = bird->uprightHeight();
}

void Flight::initBirdPos() {
    bird->vx = bird->vy = 0;
    bird->setRotation(0);
    bird->setPosition(worldWidth / 2, startTop + birdHeight / 2);
    placeCopies();
}

void Flight::restart() {
    initBirdPos();
    dt = 0;
    // Exactly the interval is still refused by flap, so updateWings must add some time first.
    inputElapsed = inputInterval;
}

void Flight::updateWings(double ds) {
    inputElapsed += ds;
    bird->update(ds);
}

void Flight::flap(bool left) {
    if (inputElapsed <= inputInterval) return;
    inputElapsed = 0;
    bird->vx = left ? -vx : vx;
    bird->vy = -vy;
    SoundPlayer::i().play(SoundPlayer::SOUND_FLAP);
    for (BirdGpu* each : {bird.get(), bird2.get(), bird3.get()}) {
        left ? each->left() : each->right();
    }
}

void Flight::updateMovement(double ds, bool dead) {
    dt += ds;
    // A frame of 0.02 s takes three steps of 1/180 s and leaves about 0.0033 s for the next.
    while (dt > interval) {
        dt -= interval;
        step();
    }
    updateRotationAdvanced2(dead);
    placeCopies();
}

void Flight::wrap() {
    // In a world 320 wide with a bird size of 30, the bound is -15: a bird at -16 goes to 304,
    // where bird2 was placed for it.
    if (bird->x() < birdBoundLeft) {
        bird->setX(bird->x() + worldWidth);
    } else if (bird->x() > birdBoundRight) {
        bird->setX(bird->x() - worldWidth);
    }
}

void Flight::step() {
    bird->setX(bird->x() + bird->vx / updateResolution);
    bird->setY(bird->y() + bird->vy / updateResolution);
    // Position moves at each step, but drag and gravity act on every third, since their constants
    // are per tick.
    if (++updateResolutionCount < updateResolution) return;
    updateResolutionCount = 0;
    bird->vx *= vxRegression;
    bird->vy -= gravity;
}

void Flight::updateRotationAdvanced2(bool dead) {
    if (dead) return bird->setRotation(platform::PI / 2);
    const double angle = atanTable.angle(bird->vx, bird->vy, scale);
    // A bird that flies left is mirrored, so its beak already points the other way.
    bird->setRotation(bird->vx < 0 ? angle + platform::PI : angle);
}

void Flight::placeCopies() {
    bird2->setRotation(bird->rotation());
    bird3->setRotation(bird->rotation());
    bird2->setPosition(bird->x() + worldWidth, bird->y());
    bird3->setPosition(bird->x() - worldWidth, bird->y());
}

}  // namespace flitwen
