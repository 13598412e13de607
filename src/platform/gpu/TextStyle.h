#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gpu {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };
// The sides of a text field's box that follow its text.
enum class AutoSize { none, horizontal, vertical, bothDirections };

// A name that is not known means left.
HAlign hAlignFromName(std::string_view name);
// A name that is not known means none.
AutoSize autoSizeFromName(std::string_view name);

// Everything that decides how a text field arranges and draws its text.
struct TextStyle {
    std::string fontName;
    double fontSize = 0;
    uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool kerning = true;
    bool wordWrap = true;
    bool multiline = true;
    double letterSpacing = 0;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    AutoSize autoSize = AutoSize::none;
};

}  // namespace gpu
