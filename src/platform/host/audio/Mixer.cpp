#include "platform/host/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace platform {
namespace {

// How early a seamless end is signalled: longer than a frame at the game's slowest rate.
constexpr int64_t SEAMLESS_LEAD_FRAMES = AUDIO_RATE * 6 / 10;

// The share of a glide's way that is still to go with that many of its frames left: half a cosine
// wave, which leaves the level without a kink at the start and at the end of the glide, so that
// the glide adds far less to any step than the sound's own steps.
double wayLeft(int64_t framesLeft) {
    const double done = 1 - static_cast<double>(framesLeft) / Mixer::FADE_FRAMES;
    return (1 + std::cos(PI * done)) / 2;
}

}  // namespace

std::optional<uint64_t> Mixer::play(const SoundPtr& sound, double gain, Audio::EndListener onEnd,
                                    Audio::Ending ending) {
    const std::lock_guard lock(mutex);
    Voice* voice = voiceFor(sound);
    if (!voice) return {};
    if (sound->streamed() && !voice->stream) {
        voice->stream = std::make_unique<Mp3Stream>(sound->compressed());
    }
    // A play spliced onto the tail of the last one goes on from the level that is heard.
    if (voice->sound) {
        glideTo(*voice, gain);
    } else {
        voice->gain = gain;
    }
    voice->sound = sound;
    voice->id = ++lastId;
    voice->end += sound->frames();
    voice->ending = ending;
    voice->onEnd = onEnd;
    voice->endTaken = false;
    return voice->id;
}

// The voice that is playing out this sound's tail after a seamless end, or else a free one.
Mixer::Voice* Mixer::voiceFor(const SoundPtr& sound) {
    Voice* chosen = nullptr;
    for (Voice& voice : voices) {
        if (voice.sound == sound && voice.endTaken && !voice.stopped) return &voice;
        if (!voice.sound && !chosen) chosen = &voice;
    }
    return chosen;
}

Mixer::Voice* Mixer::find(uint64_t id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found != voices.end() && found->sound && !found->stopped ? &*found : nullptr;
}

double Mixer::gain(uint64_t id) {
    const std::lock_guard lock(mutex);
    const Voice* voice = find(id);
    return voice ? voice->gain : 0;
}

void Mixer::setGain(uint64_t id, double value) {
    const std::lock_guard lock(mutex);
    if (Voice* voice = find(id)) glideTo(*voice, value);
}

void Mixer::stop(uint64_t id) {
    const std::lock_guard lock(mutex);
    if (Voice* voice = find(id)) fadeOut(*voice);
}

void Mixer::stopAll() {
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices) {
        if (voice.sound && !voice.stopped) fadeOut(voice);
    }
}

// A glide that is under way sets out again from where it has got to.
void Mixer::glideTo(Voice& voice, double value) {
    if (value == voice.gain) return;
    voice.glideFrom = level(voice);
    voice.gain = value;
    voice.glideLeft = FADE_FRAMES;
}

double Mixer::level(const Voice& voice) {
    if (voice.glideLeft == 0) return voice.gain;
    return voice.gain + (voice.glideFrom - voice.gain) * wayLeft(voice.glideLeft);
}

// The voice is freed by `takeEnd` once the glide is over, and its end is not signalled.
void Mixer::fadeOut(Voice& voice) {
    glideTo(voice, 0);
    voice.stopped = true;
    voice.end = std::min(voice.end, voice.position + FADE_FRAMES);
    voice.endTaken = true;
}

void Mixer::skip(int64_t frames) {
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices) {
        voice.position = std::min(voice.position + frames, voice.end);
        voice.glideLeft = std::max<int64_t>(voice.glideLeft - frames, 0);
    }
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::lock_guard lock(mutex);
    bool heard = false;
    for (Voice& voice : voices) heard = add(voice, samples) || heard;
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
    silentFrames_ = heard ? 0 : silentFrames_ + std::ssize(samples) / AUDIO_SIDES;
}

bool Mixer::add(Voice& voice, std::span<float> samples) {
    const bool heard = voice.position < voice.end;
    while (voice.position < voice.end && std::ssize(samples) >= AUDIO_SIDES) {
        const int64_t first = voice.position % voice.sound->frames();
        const std::span<const float> source =
            voice.stream ? voice.stream->from(first)
                         : std::span(voice.sound->samples())
                               .subspan(static_cast<size_t>(first * AUDIO_SIDES));
        // A stop may end the voice before the end of its sound.
        const int64_t frames =
            std::min<int64_t>({voice.sound->frames() - first, voice.end - voice.position,
                               std::min(std::ssize(samples), std::ssize(source)) / AUDIO_SIDES});
        const auto count = static_cast<size_t>(frames * AUDIO_SIDES);
        size_t i = 0;
        for (; i < count && voice.glideLeft > 0; i += AUDIO_SIDES) {
            const auto gain = static_cast<float>(level(voice));
            --voice.glideLeft;
            for (size_t side = i; side < i + AUDIO_SIDES; ++side) {
                samples[side] += source[side] * gain;
            }
        }
        const auto gain = static_cast<float>(voice.gain);
        for (; i < count; ++i) samples[i] += source[i] * gain;
        samples = samples.subspan(count);
        voice.position += frames;
    }
    return heard;
}

std::optional<Mixer::End> Mixer::takeEnd() {
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices) {
        if (!voice.sound) continue;
        const int64_t left = voice.end - voice.position;
        const int64_t lead = voice.ending == Audio::Ending::seamless ? SEAMLESS_LEAD_FRAMES : 0;
        std::optional<End> end;
        if (left <= lead && !std::exchange(voice.endTaken, true)) end = End{voice.id, voice.onEnd};
        if (left == 0) voice = {};
        if (end) return end;
    }
    return {};
}

int64_t Mixer::silentFrames() {
    const std::lock_guard lock(mutex);
    return silentFrames_;
}

}  // namespace platform
