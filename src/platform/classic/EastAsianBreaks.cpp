#include "platform/classic/EastAsianBreaks.h"

#include <glib.h>

namespace classic {
namespace {

enum class Kind { other, hiragana, katakana, han, hangul, opening, closing };

bool within(gunichar c, gunichar first, gunichar last) {
    return c >= first && c <= last;
}

Kind kindOf(gunichar c) {
    // Small kana and the sound marks cling to the syllable before them, whatever their block.
    if (within(c, 0x3041, 0x309F)) return Kind::hiragana;
    if (within(c, 0x30A0, 0x30FF) || within(c, 0x31F0, 0x31FF) || within(c, 0xFF66, 0xFF9F)) {
        return Kind::katakana;
    }
    if (within(c, 0x4E00, 0x9FFF) || within(c, 0x3400, 0x4DBF) || within(c, 0xF900, 0xFAFF) ||
        c == 0x3005) {
        return Kind::han;
    }
    if (within(c, 0xAC00, 0xD7A3) || within(c, 0x1100, 0x11FF) || within(c, 0x3130, 0x318F)) {
        return Kind::hangul;
    }
    if (c == 0x300C || c == 0x300E || c == 0x3008 || c == 0x300A || c == 0x3010 || c == 0xFF08) {
        return Kind::opening;
    }
    if (within(c, 0x3001, 0x3003) || within(c, 0x3009, 0x3011) || c == 0xFF01 || c == 0xFF09 ||
        c == 0xFF0C || c == 0xFF0E || c == 0xFF1F) {
        return Kind::closing;
    }
    return Kind::other;
}

// Between two letters of these scripts; everything else is left to the Unicode rules.
bool mayBreakBetween(Kind before, Kind after) {
    if (before == Kind::other || after == Kind::other) return true;
    if (after == Kind::closing) return false;
    if (before == Kind::closing) return true;
    if (before == Kind::opening) return false;
    // A phrase ends in its particle or ending, which is hiragana; the next starts with a word.
    return before == Kind::hiragana && after != Kind::hiragana;
}

}  // namespace

std::vector<EastAsianBreaks::Span> EastAsianBreaks::unbreakable(std::string_view text) {
    std::vector<Span> spans;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    Kind previous = Kind::other;
    int spanStart = 0;
    for (const char* at = begin; at < end;) {
        const gunichar c = g_utf8_get_char_validated(at, end - at);
        const bool valid = c < 0x110000;
        const char* next = valid ? g_utf8_next_char(at) : at + 1;
        const Kind kind = valid ? kindOf(c) : Kind::other;
        const int offset = static_cast<int>(at - begin);
        if (mayBreakBetween(previous, kind)) {
            if (previous != Kind::other && offset > spanStart) spans.push_back({spanStart, offset});
            spanStart = offset;
        }
        previous = kind;
        at = next;
    }
    const int length = static_cast<int>(text.size());
    if (previous != Kind::other && length > spanStart) spans.push_back({spanStart, length});
    // A span of one letter keeps nothing together.
    std::erase_if(spans, [&](const Span& span) {
        return g_utf8_next_char(begin + span.start) >= begin + span.end;
    });
    return spans;
}

}  // namespace classic
