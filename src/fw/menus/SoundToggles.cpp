/*
 * Flips music or effects in the sound player, copies the result to the save and redraws the
 * switches on both screens. The handlers are static and reach the screens through G, so both
 * screens must exist before a touch arrives.
 */
#include "fw/menus/SoundToggles.h"

#include "app/Disk.h"
#include "app/G.h"
#include "app/SoundPlayer.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/menus/StatePauseGpu.h"

namespace flitwen {

void SoundToggles::hideTouchAreas() {
    // Makes the areas invisible ahead of wire(), which the main menu calls only some time after it
    // has appeared.
    btnSoundHitArea->setAlpha(0);
    btnSoundEffectHitArea->setAlpha(0);
}

void SoundToggles::wire() {
    Screen::wireHitArea(*btnSoundHitArea, &toggleMusic);
    Screen::wireHitArea(*btnSoundEffectHitArea, &toggleEffects);
}

void SoundToggles::update() {
    // The pictures follow the player, not the save, so the player must be changed before this
    // runs.
    const SoundPlayer& player = SoundPlayer::i();
    btnSoundOn->setVisible(player.isBgmOn());
    btnSoundOff->setVisible(!player.isBgmOn());
    btnSoundEffectOn->setVisible(player.isSoundEffectOn());
    btnSoundEffectOff->setVisible(!player.isSoundEffectOn());
}

void SoundToggles::toggleMusic() {
    SoundPlayer& player = SoundPlayer::i();
    player.setIsBgmOn(!player.isBgmOn());
    // Read back from the player, so the save holds the state that is in force.
    G::i().disk->setIsBgmOn(player.isBgmOn());
    finishToggle();
}

void SoundToggles::toggleEffects() {
    SoundPlayer& player = SoundPlayer::i();
    player.setIsSoundEffectOn(!player.isSoundEffectOn());
    G::i().disk->setIsSoundEffectOn(player.isSoundEffectOn());
    finishToggle();
}

// The click comes last, so it is silent when effects were just switched off.
void SoundToggles::finishToggle() {
    G& g = G::i();
    g.disk->save();
    g.stateMainGpu->updateSoundButtons();
    g.statePauseGpu->updateSoundButtons();
    SoundPlayer::i().play(SoundPlayer::SOUND_BTN);
}

}  // namespace flitwen
