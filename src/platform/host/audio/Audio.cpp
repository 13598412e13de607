/*
 * Plays sounds through a mixer that is driven in one of two ways. With a sound card, the card's
 * callback pulls the samples and a poll only reports the ends; without one, each poll moves the
 * mixer on by the frames that the Clock has gained.
 */
#include "platform/host/audio/Audio.h"

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"
#include "platform/host/Application.h"
#include "platform/host/Clock.h"
#include "platform/host/audio/AudioDevice.h"
#include "platform/host/audio/Mixer.h"

namespace platform {
namespace {

// Of a longer step of the clock, only the end is played through.
constexpr int64_t LONGEST_CATCH_UP_FRAMES = 600 * AUDIO_RATE;

// Rounds the whole time rather than each step, so that rounding errors do not add up.
int64_t clockFrames() {
    return std::llround(Clock::i().seconds() * AUDIO_RATE);
}

}  // namespace

Audio& Audio::i() {
    return runScoped<Audio>();
}

Audio::Audio() : mixer(std::make_unique<Mixer>()), mixedUntil(clockFrames()) {
    Application::i().onPoll.add({this, &Audio::poll});
}

// The device is declared after the mixer and so is destroyed first, as its destructor still uses
// the mixer to fade out.
Audio::~Audio() = default;

std::optional<SoundChannel> Audio::play(const SoundPtr& sound, double gain, EndListener onEnd,
                                        Ending ending) {
    if (!std::exchange(triedDevice, true) && !Clock::i().isVirtual()) openDevice();
    const std::optional<uint64_t> id = mixer->play(sound, gain, onEnd, ending);
    if (!id) return {};
    return SoundChannel(*id);
}

void Audio::openDevice() {
    try {
        device = std::make_unique<AudioDevice>(*mixer);
    } catch (const std::runtime_error& error) {
        logError("[Audio::openDevice] running without sound: ", error.what());
        // Starts counting from now, so that the sound about to play does not lose the time since
        // the last poll.
        mixedUntil = clockFrames();
    }
}

void Audio::poll() {
    if (device) {
        signalEnds();
    } else {
        catchUpSilently();
    }
}

// Goes a block at a time, so that a loop stays seamless across one long step of the clock.
void Audio::catchUpSilently() {
    const int64_t now = clockFrames();
    // After a jump of 700 seconds, the first 100 are dropped.
    mixedUntil = std::max(mixedUntil, now - LONGEST_CATCH_UP_FRAMES);
    while (mixedUntil < now) {
        const int64_t frames = std::min<int64_t>(now - mixedUntil, Mixer::BLOCK_FRAMES);
        mixedUntil += frames;
        if (onMixed.empty()) {
            mixer->skip(frames);
        } else {
            std::array<float, Mixer::BLOCK_FRAMES * AUDIO_SIDES> block;
            const std::span samples(block.data(), static_cast<size_t>(frames * AUDIO_SIDES));
            mixer->mix(samples);
            onMixed.dispatch(samples);
        }
        signalEnds();
    }
}

void Audio::signalEnds() {
    // Each end is taken out before its listener runs, so the listener may play again.
    while (const std::optional<Mixer::End> end = mixer->takeEnd()) {
        end->listener(SoundChannel(end->id));
    }
}

}  // namespace platform
