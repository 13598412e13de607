/*
 * Reads a sound's TOML file into a Recipe. The order of sections comes first, since it fixes both
 * the duration and where each pattern falls; then each voice gets its instrument settings and its
 * notes. Patterns arrive in bars and leave in seconds, repeated to fill their sections. Keys
 * outside the lists given to allowOnly() and values out of range are reported at the source value
 * concerned.
 */
#include "bake/sound/Recipe.h"

#include <cmath>

#include "bake/source/SourceValue.h"

namespace bake {
namespace {

constexpr double DEFAULT_RESONANCE = 0.707;
// A whole sound is mixed in memory.
constexpr double LONGEST_SECONDS = 600;

// A stretch of the piece, in bars. A sound without sections is one nameless section.
struct Section {
    std::string name;
    // Counted from the start of the piece, from 0.
    int firstBar = 0;
    int bars = 0;
};

// Accepts a plain number for a constant, or a list of [time, value] pairs: [[0, 1], [0.5, 0]]
// falls to 0.5 at time 0.25.
Curve readCurve(const SourceValue& source) {
    if (source.isNumber()) return Curve(source.number());
    std::vector<Curve::Point> points;
    for (const SourceValue& item : source.list()) {
        const auto pair = item.list(2);
        const Curve::Point point{pair[0].number(), pair[1].number()};
        // Curve searches its points in order and divides by the gap between two of them, so equal
        // times are refused as well.
        if (!points.empty() && point.time <= points.back().time) item.fail("times must rise");
        points.push_back(point);
    }
    // Curve reads its first and last point without checking that there is one.
    if (points.empty()) source.fail("needs at least one [time, value] point");
    return Curve(std::move(points));
}

// A key that is left out keeps the default that Envelope gives it.
Envelope readEnvelope(const SourceValue& source) {
    source.allowOnly({"attack", "decay", "sustain", "release"});
    Envelope envelope;
    if (const auto attack = source.find("attack")) envelope.attack = attack->positive();
    if (const auto decay = source.find("decay")) envelope.decay = decay->positive();
    if (const auto release = source.find("release")) envelope.release = release->positive();
    envelope.sustain = source.number("sustain", envelope.sustain);
    return envelope;
}

// Depth and rate are asked for outright; only the delay has a fallback, of 0.
Vibrato readVibrato(const SourceValue& source) {
    source.allowOnly({"depth", "rate", "delay"});
    return {source["depth"].number(), source["rate"].positive(), source.number("delay", 0)};
}

FilterSweep readFilter(const SourceValue& source) {
    source.allowOnly({"pass", "cutoff", "resonance"});
    const auto resonance = source.find("resonance");
    // The cutoff may be a curve, so the filter can sweep, while the resonance is one number for
    // the whole note.
    return {source["pass"].choice<FilterKind>(
                {{"low", FilterKind::low}, {"band", FilterKind::band}, {"high", FilterKind::high}}),
            readCurve(source["cutoff"]), resonance ? resonance->positive() : DEFAULT_RESONANCE};
}

std::vector<Section> readSections(const SourceValue& root) {
    const auto order = root.find("order");
    // Without an order the sound is a single bar long, and a pattern of two bars would not fit it.
    if (!order) return {{"", 0, 1}};
    const int bars = root["section_bars"].count();
    std::vector<Section> sections;
    for (const SourceValue& name : order->list()) {
        // Sections lie end to end and are equally long: the order A, B, A with 4 bars each starts
        // them at bars 0, 4 and 8. A name may come up more than once.
        sections.push_back({name.text(), static_cast<int>(sections.size()) * bars, bars});
    }
    if (sections.empty()) order->fail("must name a section");
    return sections;
}

// Repeats the written bars until they fill the section.
void appendPattern(const SourceValue& source, const Section& section, double barSeconds,
                   std::vector<Note>& notes) {
    const Pattern pattern = parsePattern(source);
    // A pattern of 2 bars is played twice in a section of 4, but one of 3 would be cut off and is
    // refused.
    if (section.bars % pattern.bars != 0) {
        source.fail(std::to_string(pattern.bars) + " bars do not fill a section of " +
                    std::to_string(section.bars));
    }
    for (int bar = 0; bar < section.bars; bar += pattern.bars) {
        // Each note is copied, because the pattern's own times must stay in bars for the next
        // repeat.
        for (Note note : pattern.notes) {
            // With bars of 2 seconds, a note at 0.5 in the repeat at bar 2 of a section from bar 4
            // starts at 6.5 * 2 = 13 seconds.
            note.start = (section.firstBar + bar + note.start) * barSeconds;
            note.length *= barSeconds;
            notes.push_back(note);
        }
    }
}

std::vector<Note> readNotes(const SourceValue& source, const std::vector<Section>& sections,
                            double barSeconds) {
    std::vector<Note> notes;
    // Plain text is one pattern for every section; otherwise the notes are a table with a pattern
    // for each section name.
    if (source.isText()) {
        for (const Section& section : sections) appendPattern(source, section, barSeconds, notes);
        return notes;
    }
    std::vector<std::string_view> names;
    for (const Section& section : sections) {
        names.push_back(section.name);
        // A section without an entry is silent for this voice.
        if (const auto part = source.find(section.name)) {
            appendPattern(*part, section, barSeconds, notes);
        }
    }
    // Refuses patterns for names that the order does not use. The names are views into the
    // sections, which outlive this call.
    source.allowOnly(names);
    return notes;
}

Voice readInstrument(const SourceValue& source) {
    // "notes" is allowed here but read by Recipe::load(), which has the sections and the bar
    // length.
    source.allowOnly(
        {"wave", "duty", "bend", "envelope", "vibrato", "filter", "gain", "pan", "echo", "notes"});
    Voice voice;
    voice.wave = source["wave"].choice<Wave>({{"sine", Wave::sine},
                                              {"triangle", Wave::triangle},
                                              {"pulse", Wave::pulse},
                                              {"noise", Wave::noise}});
    // As with the envelope, each optional key that is absent leaves the default of Voice in place.
    if (const auto duty = source.find("duty")) voice.duty = readCurve(*duty);
    if (const auto bend = source.find("bend")) voice.bend = readCurve(*bend);
    if (const auto envelope = source.find("envelope")) voice.envelope = readEnvelope(*envelope);
    if (const auto vibrato = source.find("vibrato")) voice.vibrato = readVibrato(*vibrato);
    if (const auto filter = source.find("filter")) voice.filter = readFilter(*filter);
    voice.gain = source.number("gain", voice.gain);
    voice.pan = source.number("pan", voice.pan);
    voice.echo = source.number("echo", voice.echo);
    return voice;
}

}  // namespace

Recipe Recipe::load(const std::filesystem::path& file) {
    const SourceValue root = SourceValue::load(file);
    root.allowOnly({"peak", "bar", "tail", "order", "section_bars", "echo", "voice"});

    Recipe recipe;
    recipe.peak = root["peak"].number();
    // Peak is in decibels, where 0 is full scale.
    if (recipe.peak > 0) root["peak"].fail("must not be above 0 dB");
    if (const auto echo = root.find("echo")) {
        echo->allowOnly({"delay", "feedback"});
        recipe.echoDelay = (*echo)["delay"].positive();
        recipe.echoFeedback = echo->number("feedback", 0);
        // With a feedback of 1 or more, of either sign, the echoes would never fade. Negative
        // values above -1 are allowed.
        if (std::abs(recipe.echoFeedback) >= 1) echo->fail("feedback must be below 1");
    }

    const double barSeconds = root["bar"].positive();
    const std::vector<Section> sections = readSections(root);
    // The end of the last section is the end of the piece: three sections of 4 bars at 2 seconds
    // give (8 + 4) * 2 = 24. readSections() never returns an empty list, so back() is valid.
    recipe.duration = (sections.back().firstBar + sections.back().bars) * barSeconds;
    // The tail lengthens the sound beyond its last bar without moving any note.
    if (const auto tail = root.find("tail")) recipe.duration += tail->positive();
    // Checked before any notes are read, and with the tail included.
    if (recipe.duration > LONGEST_SECONDS) root["bar"].fail("makes the sound too long");

    for (const SourceValue& source : root["voice"].entries()) {
        // The reference holds only until the next voice is added, since the vector may then move
        // its elements.
        Voice& voice = recipe.voices.emplace_back(readInstrument(source));
        voice.notes = readNotes(source["notes"], sections, barSeconds);
    }
    return recipe;
}

}  // namespace bake
