#pragma once

#include <string_view>
#include <vector>

namespace classic {

// Where a line of Japanese or Korean may break, beyond what the Unicode line-breaking rules allow.
// Those rules break between almost any two kana, kanji or Hangul syllables, which splits words:
// a reader expects Japanese to break after punctuation or after the particles that end a phrase,
// and Korean only at its spaces.
class EastAsianBreaks {
public:
    // A run of UTF-8 bytes, from `start` up to `end`.
    struct Span {
        int start = 0;
        int end = 0;
        bool operator==(const Span&) const = default;
    };

    // The spans of the UTF-8 text that must stay on one line; malformed bytes count as no letter.
    static std::vector<Span> unbreakable(std::string_view text);
};

}  // namespace classic
