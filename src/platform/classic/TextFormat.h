#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace classic {

enum class TextAlign { left, center, right };

std::string_view textAlignName(TextAlign align);

// How a whole text is set: `TextFormat{.size = 24, .align = TextAlign::center}`.
struct TextFormat {
    static constexpr double DEFAULT_SIZE = 12;

    // A family name. Characters that the family lacks come from a pixel face (PixelFallback), and
    // those that it lacks too from the system's fonts.
    std::string font = "Liberation Sans";
    // The em, in pixels.
    std::optional<double> size = std::nullopt;
    uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool kerning = true;
    TextAlign align = TextAlign::left;
    double letterSpacing = 0;
    double leftMargin = 0;
    double rightMargin = 0;

    double sizeOrDefault() const { return size.value_or(DEFAULT_SIZE); }
    bool operator==(const TextFormat&) const = default;
};

}  // namespace classic
