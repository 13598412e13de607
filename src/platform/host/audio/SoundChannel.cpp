/*
 * Hands each call on to the mixer with the play's id, so a channel never holds a pointer to a
 * voice.
 */
#include "platform/host/audio/SoundChannel.h"

#include "platform/host/audio/Mixer.h"

namespace platform {

double SoundChannel::gain() const {
    return Audio::i().mixer->gain(id);
}

void SoundChannel::setGain(double value) const {
    Audio::i().mixer->setGain(id, value);
}

void SoundChannel::stop() const {
    Audio::i().mixer->stop(id);
}

}  // namespace platform
