/*
 * Prepares in the constructor one set of tweens that shows the picture, lifts it from the bottom
 * edge and fades it out; showGhost() starts it, update() advances it while it plays, and stop()
 * cuts it short.
 */
#include "fw/play/Ghost.h"

#include "app/G.h"
#include "app/SoundPlayer.h"

namespace flitwen {
namespace {

using zel::TF;

constexpr double DELAY_SECONDS = 0.2;
// In heights of the ghost.
constexpr double RISE = 5;

}  // namespace

Ghost::Ghost(gpu::DisplayObject& picture) : ghost(picture) {
    ghost.setVisible(false);
    const double bottom = G::i().VIEWPORT_HEIGHT;
    ghostBidi.addFromArray({
        {DELAY_SECONDS, {ghost, "visible", true}},
        {DELAY_SECONDS,
         {ghost, "alpha", TF::RIO, 0.3, 0.8, 0.3},
         0.3,
         {ghost, "alpha", TF::RIO, 0.8, 0, 0.45},
         {ghost, "visible", false}},
        {DELAY_SECONDS, {ghost, "y", TF::RIO, bottom, bottom - RISE * ghost.height(), 1.05}},
        {0.22, [] { SoundPlayer::i().play(SoundPlayer::SOUND_GHOST); }},
    });
}

void Ghost::showGhost(double birdX) {
    ghostShown = true;
    // The picture's x is its left edge, so half its width centres it on the bird.
    ghost.setX(birdX - ghost.width() / 2);
    ghostBidi.start();
}

void Ghost::stop() {
    ghostBidi.stop();
    ghost.setVisible(false);
    SoundPlayer::i().stopSound(SoundPlayer::SOUND_GHOST);
}

void Ghost::update(double ds) {
    if (ghostBidi.isPlaying) ghostBidi.update(ds);
}

}  // namespace flitwen
