/*
 * Provides the shared player through runScoped and switches both kinds of sound on.
 */
#include "app/SoundPlayer.h"

#include "platform/base/RunScoped.h"

namespace flitwen {

SoundPlayer& SoundPlayer::i() {
    return platform::runScoped<SoundPlayer>();
}

SoundPlayer::SoundPlayer() {
    setIsBgmOn(true);
    setIsSoundEffectOn(true);
}

}  // namespace flitwen
