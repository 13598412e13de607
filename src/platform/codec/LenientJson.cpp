/*
 * Rewrites lenient JSON token by token as text for a strict reader. Rewriter consumes its input
 * from the front of one shared view and appends to one output string, while a nesting count
 * decides when the first value is complete. Blanks and comments are dropped between tokens, and a
 * token that it does not know is passed on one character at a time.
 */
#include "platform/codec/LenientJson.h"

#include <algorithm>
#include <array>

#include "platform/base/Text.h"

namespace platform::Json {
namespace {

// With the no-break space and the byte-order mark.
constexpr std::array<std::string_view, 6> BLANKS = {" ", "\t", "\n", "\r", "\u00A0", "\uFEFF"};
constexpr std::array<std::string_view, 3> LITERALS = {"true", "false", "null"};
constexpr std::string_view NUMBER_CHARACTERS = "0123456789+-.eE";
constexpr std::string_view HEX_DIGITS = "0123456789abcdefABCDEF";

class Rewriter {
public:
    explicit Rewriter(std::string_view text) : rest(text) {}

    std::string run() {
        // The body runs once before depth is tested, so a bare scalar such as 12 ends after one
        // token, while "[1]" goes on until the bracket brings depth back to 0.
        do {
            skipBlanksAndComments();
            if (rest.empty()) break;
            copyToken();
            // Two tokens that only a comment kept apart must not run together.
            out += ' ';
        } while (depth > 0);
        return out;
    }

private:
    void copyToken() {
        const char first = rest.front();
        if (first == '"') return copyString();
        if (first == ',') return copyComma();
        if (first == '-' || (first >= '0' && first <= '9')) return copyNumber();
        for (const std::string_view literal : LITERALS) {
            if (skip(literal)) return append(out, literal);
        }
        if (first == '[' || first == '{') ++depth;
        // Brackets inside strings never get here, as copyString takes the whole string. The two
        // kinds are counted alike, so "[}" also ends the value and is passed on as it stands.
        if (first == ']' || first == '}') --depth;
        out += take(1);
    }

    void copyString() {
        out += take(1);
        while (!rest.empty()) {
            const auto code = static_cast<unsigned char>(rest.front());
            // A backslash is taken together with the character after it, so an escaped quote does
            // not end the string.
            const std::string_view piece = take(code == '\\' ? 2 : 1);
            if (code < 0x20) {
                out += concat("\\u00", HEX_DIGITS[code / 16], HEX_DIGITS[code % 16]);
            } else {
                out += piece;
            }
            if (code == '"') return;
        }
    }

    void copyComma() {
        take(1);
        skipBlanksAndComments();
        if (!rest.starts_with(']') && !rest.starts_with('}')) out += ',';
    }

    void copyNumber() {
        if (skip("-")) out += '-';
        if (skip("0x") || skip("0X")) {
            const std::string_view digits = take(rest.find_first_not_of(HEX_DIGITS));
            out += numberToText(textToNumber(concat("0x", digits)));
        } else {
            out += take(rest.find_first_not_of(NUMBER_CHARACTERS));
        }
    }

    void skipBlanksAndComments() {
        while (true) {
            if (skip("//")) {
                // The search gives npos when no line break follows, and take then consumes all
                // that is left. An unclosed block comment ends the same way.
                take(rest.find_first_of("\r\n"));
            } else if (skip("/*")) {
                take(rest.find("*/"));
                skip("*/");
            } else if (std::ranges::none_of(BLANKS, [this](auto blank) { return skip(blank); })) {
                return;
            }
        }
    }

    bool skip(std::string_view expected) {
        return rest.starts_with(expected) && !take(expected.size()).empty();
    }

    // As many as there are, up to `count`.
    std::string_view take(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    std::string out;
    int depth = 0;
};

}  // namespace

std::string standardize(std::string_view lenient) {
    return Rewriter(lenient).run();
}

}  // namespace platform::Json
