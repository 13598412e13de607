/*
 * Renders a recipe to stereo samples by adding up its notes frame by frame. Each note runs an
 * oscillator through an optional filter and an envelope, then goes both into the stereo mix and
 * into a mono echo send that all voices share. The echo is made from that send once every note is
 * in, and mastering comes last because it measures the finished mix.
 */
#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace bake {
namespace {

constexpr double A4_FREQUENCY = 440;
// 60 dB is a factor of 1000 in amplitude, so exp(-SIXTY_DB * x) is 0.001 at x = 1.
constexpr double SIXTY_DB = 6.9078;  // ln 1000
constexpr double VIBRATO_SWELL_SECONDS = 0.12;
constexpr double ECHO_CUTOFF = 2600;
constexpr double ECHO_RESONANCE = 0.6;
constexpr double END_FADE_SECONDS = 0.03;

size_t framesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

// Eases from 0 to 1 as `progress` goes from 0 to 1.
double swell(double progress) {
    // The clamp lets callers pass times before the start or after the end. The curve is flat at
    // both ends, so it joins the constant parts without a kink.
    const double t = std::clamp(progress, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The product of a swell over the attack, a fall from 1 towards the sustain level that begins when
// the attack ends, and a release from the note's end. With a sustain of 0 and a decay of 2, the
// level is 0.001 two seconds after the attack. The three times are divisors, so they must not be
// 0.
double levelAt(const Envelope& envelope, double time, double noteLength) {
    const double decayed = std::max(0.0, time - envelope.attack) / envelope.decay;
    const double held = std::lerp(envelope.sustain, 1.0, std::exp(-SIXTY_DB * decayed));
    const double released = std::max(0.0, time - noteLength) / envelope.release;
    return swell(time / envelope.attack) * held * std::exp(-SIXTY_DB * released);
}

// Keys count semitones from A4: key 12 gives 880 Hz, and a bend of -12 brings it back to 440.
double frequencyAt(const Voice& voice, int key, double time) {
    const Vibrato& vibrato = voice.vibrato;
    double semitones = key + voice.bend.at(time);
    if (vibrato.depth != 0) {
        semitones += vibrato.depth * swell((time - vibrato.delay) / VIBRATO_SWELL_SECONDS) *
                     std::sin(2 * platform::PI * vibrato.rate * time);
    }
    return A4_FREQUENCY * std::exp2(semitones / 12);
}

void playNote(const Voice& voice, const Note& note, Audio& mix, std::vector<float>& echoSend) {
    const size_t first = framesIn(note.start);
    // The note sounds on through its release, and is cut where the mix ends.
    const size_t end =
        std::min(mix.frames(), first + framesIn(note.length + voice.envelope.release));
    // Constant power: the angle runs from 0 to a quarter turn, so a pan of 0 gives each side 0.707
    // and -1 gives the left all.
    const double panAngle = (voice.pan + 1) * platform::PI / 4;
    const double toLeft = std::cos(panAngle);
    const double toRight = std::sin(panAngle);

    Oscillator oscillator(voice.wave, static_cast<unsigned>(first));
    std::optional<Filter> filter;
    if (voice.filter) filter.emplace(voice.filter->kind, voice.filter->resonance);

    for (size_t frame = first; frame < end; ++frame) {
        const double time = static_cast<double>(frame - first) / SAMPLE_RATE;
        double sample = oscillator.next(frequencyAt(voice, note.key, time), voice.duty.at(time));
        if (filter) sample = filter->next(sample, voice.filter->cutoff.at(time));
        sample *= voice.gain * note.strength * levelAt(voice.envelope, time, note.length);
        mix.left[frame] += static_cast<float>(sample * toLeft);
        mix.right[frame] += static_cast<float>(sample * toRight);
        echoSend[frame] += static_cast<float>(sample * voice.echo);
    }
}

// Each repeat is duller than the last and comes from the other side.
void addEcho(const Recipe& recipe, std::vector<float> repeat, Audio& mix) {
    constexpr float NEAR_SIDE = 0.85F;
    constexpr float FAR_SIDE = 0.45F;
    constexpr double INAUDIBLE = 0.003;
    // At least one frame, or the loop below would never advance.
    const size_t delay = std::max<size_t>(1, framesIn(recipe.echoDelay));
    bool fromLeft = true;
    double level = 1;
    // In a long enough mix a feedback of 0.5 gives nine repeats, at levels from 1 down to 0.0039.
    // A feedback of 0 gives one, at full level.
    for (size_t offset = delay; offset < mix.frames() && std::abs(level) > INAUDIBLE;
         offset += delay) {
        Filter dulling(FilterKind::low, ECHO_RESONANCE);
        for (size_t frame = 0; frame + offset < mix.frames(); ++frame) {
            // Filtered in place, so each pass dulls further what the earlier ones left.
            repeat[frame] = static_cast<float>(dulling.next(repeat[frame], ECHO_CUTOFF));
            const auto sample = static_cast<float>(repeat[frame] * level);
            mix.left[frame + offset] += sample * (fromLeft ? NEAR_SIDE : FAR_SIDE);
            mix.right[frame + offset] += sample * (fromLeft ? FAR_SIDE : NEAR_SIDE);
        }
        fromLeft = !fromLeft;
        level *= recipe.echoFeedback;
    }
}

void master(Audio& mix, double peakDb) {
    float loudest = 0;
    for (const auto* side : {&mix.left, &mix.right}) {
        for (const float sample : *side) loudest = std::max(loudest, std::abs(sample));
    }
    // A silent mix has no peak to scale and would divide by 0.
    if (loudest == 0) return;
    const double gain = std::pow(10, peakDb / 20) / loudest;
    for (size_t frame = 0; frame < mix.frames(); ++frame) {
        // The last frame has 0 seconds left, so its factor is 0.
        const double secondsLeft = static_cast<double>(mix.frames() - 1 - frame) / SAMPLE_RATE;
        const auto factor = static_cast<float>(gain * swell(secondsLeft / END_FADE_SECONDS));
        mix.left[frame] *= factor;
        mix.right[frame] *= factor;
    }
}

}  // namespace

Audio synthesise(const Recipe& recipe) {
    Audio mix(framesIn(recipe.duration));
    std::vector<float> echoSend(mix.frames());
    for (const Voice& voice : recipe.voices) {
        for (const Note& note : voice.notes) playNote(voice, note, mix, echoSend);
    }
    addEcho(recipe, std::move(echoSend), mix);
    master(mix, recipe.peak);
    return mix;
}

}  // namespace bake
