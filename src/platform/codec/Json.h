#pragma once

#include <string>
#include <string_view>

#include "platform/codec/Value.h"

// JSON text to and from a Value. Both readers throw DecodeError.
namespace platform::Json {

// A whole number that fits 32 bits becomes an integer, any other a double.
Value parse(std::string_view text);

// Also takes comments, a comma before a closing bracket or brace, "0x" numbers, control characters
// in strings and the no-break space as white space, and ignores what follows the first value.
Value parseLenient(std::string_view text);

// One line. XML is written as its text, a date as its milliseconds, not-a-number as null.
std::string print(const Value& value);

}  // namespace platform::Json
