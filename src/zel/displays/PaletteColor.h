#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

// An RGB colour by its components, each normally 0 to 255.
struct PaletteColor {
    // Reads "0x85EBF1", "#85EBF1" or "85EBF1". Plain digits are hexadecimal too; only a text that
    // starts with a sign or a space is decimal. Anything else is black.
    static PaletteColor parse(std::string_view value);

    int32_t rgb() const { return red << 16 | green << 8 | blue; }
    void setRgb(int32_t value);

    // Such as "0x85EBF1".
    std::string toString() const;

    int red = 0;
    int green = 0;
    int blue = 0;
};

}  // namespace zel
