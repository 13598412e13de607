/*
 * Turns names into enum values by exact, case-sensitive comparison, so "Center" gives left just as
 * an empty name does.
 */
#include "platform/gpu/TextStyle.h"

namespace gpu {

HAlign hAlignFromName(std::string_view name) {
    if (name == "center") return HAlign::center;
    if (name == "right") return HAlign::right;
    return HAlign::left;
}

AutoSize autoSizeFromName(std::string_view name) {
    if (name == "horizontal") return AutoSize::horizontal;
    if (name == "vertical") return AutoSize::vertical;
    if (name == "bothDirections") return AutoSize::bothDirections;
    return AutoSize::none;
}

}  // namespace gpu
