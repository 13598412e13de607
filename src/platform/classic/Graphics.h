#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/base/BitmapData.h"
#include "platform/base/Delegate.h"

namespace classic {

class Canvas;
class DisplayObject;

struct Color {
    uint32_t rgb = 0;
    double alpha = 1;
};

struct GradientStop {
    // 0 at the gradient's start, 1 at its end.
    double position = 0;
    uint32_t rgb = 0;
    double alpha = 1;
};

struct LinearGradient {
    platform::Point from;
    platform::Point to;
    std::vector<GradientStop> stops;
};

struct LineStyle {
    double thickness = 1;
    Color color;
    // Keeps the line a whole number of pixels thick.
    bool pixelHinting = false;
};

// Outlines that share one fill and one line style. Where they overlap, the fill has a hole.
struct Figure {
    using Fill = std::variant<std::monostate, Color, LinearGradient, platform::BitmapDataPtr>;
    using Outline = std::vector<platform::Point>;

    Fill fill;
    std::optional<LineStyle> line;
    std::vector<Outline> outlines;
};

// The vector drawing of a shape or a sprite. A fill or a line style holds for what is drawn after
// it.
class Graphics {
public:
    explicit Graphics(platform::Delegate<void()> changeListener) : onChange(changeListener) {}

    // Forgets the drawing and the styles.
    Graphics& clear();

    Graphics& beginFill(uint32_t rgb, double alpha = 1);
    Graphics& beginGradientFill(LinearGradient gradient);
    // Repeats the picture from the origin, unsmoothed.
    Graphics& beginBitmapFill(platform::BitmapDataPtr picture);
    Graphics& endFill();
    Graphics& lineStyle(double thickness, uint32_t rgb = 0, double alpha = 1,
                        bool pixelHinting = false);

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    Graphics& drawRect(double x, double y, double width, double height);
    Graphics& drawCircle(double x, double y, double radius);

    bool empty() const { return figures.empty(); }
    // Lines count with their thickness.
    platform::Rect bounds() const;
    bool covers(platform::Point point) const;
    // `owner` gives the nine-slice grid, and the scale that the grid's corners must not follow.
    void paint(Canvas& canvas, const platform::Matrix& transform, const DisplayObject& owner) const;

private:
    Graphics& beginFigure(Figure::Fill fill);
    Graphics& addOutline(Figure::Outline outline);

    platform::Delegate<void()> onChange;
    std::vector<Figure> figures;
    Figure style;
    platform::Point pen;
    bool figureOpen = false;
    bool outlineOpen = false;
};

}  // namespace classic
