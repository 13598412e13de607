#pragma once

#include <vector>

namespace bake {

class SourceValue;

// Times count bars in a Pattern and seconds in a Voice.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;  // semitones above A4
    double strength = 1;
};

struct Pattern {
    int bars = 0;
    std::vector<Note> notes;
};

// Reads the tracker notation of assets/sounds/README.md, such as "C5 - E5 . | G4+B4 - - -".
Pattern parsePattern(const SourceValue& source);

}  // namespace bake
