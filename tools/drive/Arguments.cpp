/*
 * Splits a command line by moving a view along it, with each reader built on the one that takes a
 * word. The unread part is kept trimmed, so it is empty exactly when no word is left. The text is
 * not copied, so the line must outlive this object and the words taken from it.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <utility>

#include "drive/TestDevice.h"
#include "platform/base/Text.h"

namespace drive {

using platform::concat;

Arguments::Arguments(std::string_view line) : rest(platform::trim(line)) {}

std::string_view Arguments::word() {
    if (empty()) throw CommandError("a word is missing");
    // Without a blank the search gives npos, and the last word takes all that is left.
    const std::string_view first = rest.substr(0, rest.find_first_of(" \t"));
    rest = platform::trim(rest.substr(first.size()));
    return first;
}

double Arguments::number() {
    const std::string_view written = word();
    const double value = platform::textToNumber(written);
    if (!std::isfinite(value)) throw CommandError(concat(written, " is not a number"));
    return value;
}

double Arguments::notNegative() {
    const double value = number();
    if (value < 0) throw CommandError(concat(value, " is negative"));
    return value;
}

int Arguments::count() {
    const double value = notNegative();
    // Refuses fractions such as 1.5, and whatever else the conversion to int would change.
    if (value != platform::toInt(value)) throw CommandError(concat(value, " is not an integer"));
    return platform::toInt(value);
}

platform::Point Arguments::point() {
    // Braces evaluate from left to right, so the first word is the first coordinate.
    return {number(), number()};
}

std::string Arguments::text() {
    if (empty()) throw CommandError("a text is missing");
    return std::string(std::exchange(rest, {}));
}

void Arguments::end() const {
    if (!empty()) throw CommandError(concat("unexpected ", rest));
}

}  // namespace drive
