#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "bake/sound/Curve.h"
#include "bake/sound/Filter.h"
#include "bake/sound/Notation.h"
#include "bake/sound/Oscillator.h"

namespace bake {

// Times are in seconds; `decay` and `release` are the times to fall by 60 dB.
struct Envelope {
    double attack = 0.004;
    double decay = 1;
    double sustain = 1;
    double release = 0.04;
};

struct Vibrato {
    double depth = 0;  // semitones
    double rate = 6;   // Hz
    double delay = 0;  // seconds until it starts to swell
};

struct FilterSweep {
    FilterKind kind = FilterKind::low;
    Curve cutoff{0};  // Hz
    double resonance = 0;
};

// An instrument together with the notes it plays.
struct Voice {
    Wave wave = Wave::sine;
    Curve duty{0.5};
    Curve bend{0};  // semitones
    Envelope envelope;
    Vibrato vibrato;
    std::optional<FilterSweep> filter;
    double gain = 1;
    double pan = 0;   // -1 left to 1 right
    double echo = 0;  // share sent to the echo
    std::vector<Note> notes;
};

// How one sound is made; assets/sounds/README.md describes the file.
struct Recipe {
    static Recipe load(const std::filesystem::path& file);

    double duration = 0;
    double peak = 0;  // dB below full scale, so never positive
    double echoDelay = 0.1;
    double echoFeedback = 0;
    std::vector<Voice> voices;
};

}  // namespace bake
