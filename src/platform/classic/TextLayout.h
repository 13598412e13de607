#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/BitmapData.h"
#include "platform/classic/TextFormat.h"

namespace classic {

class Canvas;

struct LineMetrics {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // From the line's top down to its baseline.
    double ascent = 0;
};

// A text set in device fonts, from the origin down. Nothing is hinted, so one layout can be drawn
// at any scale. Malformed UTF-8 shows as replacement characters.
class TextLayout {
public:
    // Lines are aligned within `boxWidth`, or without one within the longest line.
    TextLayout(std::string_view text, const TextFormat& format,
               std::optional<double> boxWidth = std::nullopt, bool wordWrap = false);
    ~TextLayout();

    // The box around the lines; an empty text has one empty line.
    platform::Rect bounds() const;
    const std::vector<LineMetrics>& lines() const { return lines_; }
    // One pixel of the font: a text that is placed by whole ones keeps a pixel face on its grid.
    double pixel() const { return pixel_; }

    // The box of the UTF-16 code unit at `index`; none for a line break or beyond the text.
    // Kerning narrows or widens the box of the pair's second character.
    std::optional<platform::Rect> charBox(int index) const;

    // Blends the text over the picture. Upright lines start on whole pixels, which keeps pixel
    // fonts crisp.
    void draw(platform::BitmapData& target, const platform::Matrix& transform) const;
    void paint(Canvas& canvas, const platform::Matrix& transform) const;

private:
    struct Shaped;

    std::unique_ptr<Shaped> shaped;
    std::vector<LineMetrics> lines_;
    double pixel_ = 1;
};

}  // namespace classic
