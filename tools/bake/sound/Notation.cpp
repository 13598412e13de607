/*
 * Parses note text by splitting it into bars, bars into steps and steps into the notes of a chord.
 * A bar always lasts 1, shared equally by its steps, so the number of steps sets their length.
 * Times stay in bars here, and bad notation is reported through the source value.
 */
#include "bake/sound/Notation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "bake/source/SourceValue.h"

namespace bake {
namespace {

constexpr double SOFT_STRENGTH = 0.55;
// Semitones from A to each of the letters A to G in the same octave; octaves begin at C.
constexpr std::array<int, 7> LETTER_KEYS{0, 2, -9, -7, -5, -4, -2};

// The non-empty pieces of a text between any of the separators.
std::vector<std::string_view> piecesOf(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        // Separators in a row leave an empty piece between them, which is dropped: "C5  E5" still
        // has two steps.
        if (end > 0) pieces.push_back(text.substr(0, end));
        // The last piece has no separator after it, so the cut is limited to what is left.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

// Gives semitones from A4, or nothing for a bad name. C5 is -9 + 12 = 3, and Bb3 is 2 - 12 - 1 =
// -11. An "x" counts as key 0.
std::optional<int> keyOf(std::string_view name) {
    if (name == "x") return 0;
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return std::nullopt;
    if (name.back() < '0' || name.back() > '9') return std::nullopt;
    const int natural = LETTER_KEYS[name.front() - 'A'] + 12 * (name.back() - '4');
    // What stands between letter and octave digit; "C10" leaves "1" here and is refused.
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (accidental.empty()) return natural;
    if (accidental == "#") return natural + 1;
    if (accidental == "b") return natural - 1;
    return std::nullopt;
}

// Starts the notes of one step: a single note or a chord, soft when it ends in "'".
void strike(const SourceValue& source, std::string_view step, double start, double length,
            std::vector<Note>& notes) {
    const bool soft = step.ends_with('\'');
    if (soft) step.remove_suffix(1);
    for (const std::string_view name : piecesOf(step, "+")) {
        const auto key = keyOf(name);
        if (!key) source.fail("\"" + std::string(name) + "\" is not a note");
        notes.push_back({start, length, *key, soft ? SOFT_STRENGTH : 1});
    }
}

}  // namespace

Pattern parsePattern(const SourceValue& source) {
    // The pieces below are views into this string, so it must live as long as they do.
    const std::string text = source.text();
    Pattern pattern;
    // Index of the first note of the latest step that was not a "-"; the notes from there on are
    // those a "-" prolongs.
    size_t firstSounding = 0;
    for (const std::string_view bar : piecesOf(text, "|\n")) {
        const auto steps = piecesOf(bar, " \t");
        // A blank line or a bar of spaces does not count as a bar.
        if (steps.empty()) continue;
        const double length = 1.0 / static_cast<double>(steps.size());
        double start = pattern.bars++;
        for (const std::string_view step : steps) {
            if (step == "-") {
                // In "C5 - E5 ." each step lasts 0.25, so C5 grows to 0.5 and E5 starts at 0.5. A
                // hold may run on into the next bar, and it lengthens all notes of a chord.
                for (size_t i = firstSounding; i < pattern.notes.size(); ++i) {
                    pattern.notes[i].length += length;
                }
            } else {
                // A rest moves the index to the end of the list too, so a "-" after it prolongs
                // nothing.
                firstSounding = pattern.notes.size();
                if (step != ".") strike(source, step, start, length, pattern.notes);
            }
            start += length;
        }
    }
    if (pattern.bars == 0) source.fail("holds no bar");
    return pattern;
}

}  // namespace bake
