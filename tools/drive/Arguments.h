#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

namespace drive {

// The words of a command line, taken one by one. Whatever is missing, malformed or left over throws
// CommandError.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return rest.empty(); }

    std::string_view word();
    // Finite, and decimal or "0x" hexadecimal.
    double number();
    double notNegative();
    int count();
    platform::Point point();
    // The rest of the line, spaces included.
    std::string text();
    void end() const;

private:
    std::string_view rest;
};

}  // namespace drive
