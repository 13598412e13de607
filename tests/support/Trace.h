#pragma once

#include <string>
#include <utility>

namespace test {

// Notes the order of calls, a letter for each.
class Trace {
public:
    // A callback that notes the letter; two for the same letter are equal as delegates.
    auto mark(int letter) { return Mark{this, letter}; }

    void note(char letter) { letters += letter; }
    // What was noted since the last time.
    std::string take() { return std::exchange(letters, {}); }

private:
    struct Mark {
        Trace* trace;
        std::ptrdiff_t letter;  // as wide as the pointer: delegates compare padding too

        void operator()() const { trace->note(static_cast<char>(letter)); }
    };

    std::string letters;
};

}  // namespace test
