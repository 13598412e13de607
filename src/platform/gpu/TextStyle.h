#pragma once

#include <cstdint>
#include <optional>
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

// How a text keeps to one line of its box, as names must: when it is too wide, it is set in this
// smaller face; when that is too wide as well, it is cut after a whole character and ends in "…".
struct TextFit {
    std::string fontName;
    double fontSize = 0;
    bool operator==(const TextFit&) const = default;
};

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
    // None lets the text wrap or run past the box as the other settings say.
    std::optional<TextFit> fit = std::nullopt;
};

}  // namespace gpu
