/*
 * Records vector drawing as a list of figures, and works out bounds, hit tests and painting from
 * that list. A style call only prepares the next figure, which joins the list with its first
 * outline; later outlines share it until the style is set again. Adding or extending an outline
 * and clearing call the change listener, while setting a style or moving the pen does not.
 */
#include "platform/classic/Graphics.h"

#include <algorithm>

#include "platform/base/NineSlice.h"
#include "platform/classic/Canvas.h"
#include "platform/classic/DisplayObject.h"

namespace classic {

using platform::Matrix;
using platform::Point;
using platform::Rect;
using platform::Slice;
using platform::slicesOf;

namespace {

// A multiple of four, so that the outline touches the circle's box on every side.
constexpr int CIRCLE_SEGMENTS = 128;

// Clamping the share makes points beyond an end measure to that end. From (13, 4) to the segment
// (0, 0)-(10, 0) the share is 130 / 100, clamped to 1, and the distance is 5. A segment of no
// length takes share 0, which avoids dividing by zero.
double distanceToSegment(Point p, Point from, Point to) {
    const Point along{to.x - from.x, to.y - from.y};
    const double squared = along.x * along.x + along.y * along.y;
    const double projected = (p.x - from.x) * along.x + (p.y - from.y) * along.y;
    const double share = squared == 0 ? 0 : std::clamp(projected / squared, 0.0, 1.0);
    return std::hypot(from.x + share * along.x - p.x, from.y + share * along.y - p.y);
}

bool crossesRayToTheRight(Point p, Point from, Point to) {
    // A corner level with the point counts as above or below, not both, so two edges that meet
    // there are not miscounted. Level edges fail this test, which keeps the divisor from being
    // zero.
    return (from.y > p.y) != (to.y > p.y) &&
           p.x < from.x + (p.y - from.y) / (to.y - from.y) * (to.x - from.x);
}

bool figureCovers(const Figure& figure, Point p) {
    bool inside = false;
    for (const Figure::Outline& outline : figure.outlines) {
        // The fill closes an open outline with this edge, but the line is not tested along it.
        inside ^= crossesRayToTheRight(p, outline.back(), outline.front());
        for (size_t i = 1; i < outline.size(); ++i) {
            inside ^= crossesRayToTheRight(p, outline[i - 1], outline[i]);
            if (figure.line &&
                distanceToSegment(p, outline[i - 1], outline[i]) <= figure.line->thickness / 2) {
                return true;
            }
        }
    }
    return inside && !std::holds_alternative<std::monostate>(figure.fill);
}

}  // namespace

Graphics& Graphics::clear() {
    figures.clear();
    style.line.reset();
    pen = {};
    onChange();
    // Also closes the current figure, so that the next outline appends a new one instead of
    // reaching into the emptied list.
    return endFill();
}

Graphics& Graphics::beginFill(uint32_t rgb, double alpha) {
    return beginFigure(Color{rgb, alpha});
}

Graphics& Graphics::beginGradientFill(LinearGradient gradient) {
    return beginFigure(std::move(gradient));
}

Graphics& Graphics::beginBitmapFill(platform::BitmapDataPtr picture) {
    return beginFigure(std::move(picture));
}

Graphics& Graphics::endFill() {
    return beginFigure({});
}

Graphics& Graphics::lineStyle(double thickness, uint32_t rgb, double alpha, bool pixelHinting) {
    style.line = LineStyle{thickness, {rgb, alpha}, pixelHinting};
    // Earlier outlines keep their line, since the same fill starts a new figure.
    return beginFigure(style.fill);
}

Graphics& Graphics::moveTo(double x, double y) {
    pen = {x, y};
    outlineOpen = false;
    return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
    // The outline starts here with the pen's position, not in moveTo, so a move alone records
    // nothing.
    if (!outlineOpen) addOutline({pen});
    outlineOpen = true;
    pen = {x, y};
    figures.back().outlines.back().push_back(pen);
    onChange();
    return *this;
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
    // The first corner is repeated because lines run only between successive points; the pen ends
    // there too.
    return addOutline({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}, {x, y}});
}

Graphics& Graphics::drawCircle(double x, double y, double radius) {
    Figure::Outline outline;
    for (int i = 0; i <= CIRCLE_SEGMENTS; ++i) {
        const double angle = 2 * platform::PI * i / CIRCLE_SEGMENTS;
        outline.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
    }
    return addOutline(std::move(outline));
}

Rect Graphics::bounds() const {
    std::optional<Rect> all;
    for (const Figure& figure : figures) {
        const double thickness = figure.line ? figure.line->thickness : 0;
        for (const Figure::Outline& outline : figure.outlines) {
            const auto [left, right] = std::ranges::minmax(outline, {}, &Point::x);
            const auto [top, bottom] = std::ranges::minmax(outline, {}, &Point::y);
            // Half the thickness goes on each side: a line from (0, 0) to (10, 0) of thickness 2
            // gives x -1, y -1, width 12 and height 2.
            const Rect box{left.x - thickness / 2, top.y - thickness / 2,
                           right.x - left.x + thickness, bottom.y - top.y + thickness};
            all = all ? all->united(box) : box;
        }
    }
    return all.value_or(Rect());
}

bool Graphics::covers(Point point) const {
    return std::ranges::any_of(figures,
                               [point](const Figure& f) { return figureCovers(f, point); });
}

void Graphics::paint(Canvas& canvas, const Matrix& transform, const DisplayObject& owner) const {
    const auto drawFigures = [&](const Matrix& toCanvas) {
        for (const Figure& figure : figures) canvas.drawFigure(figure, toCanvas);
    };
    const std::optional<Rect>& grid = owner.scale9Grid();
    if (!grid) return drawFigures(transform);

    const Rect box = bounds();
    const auto columns = slicesOf(box.x, box.right(), grid->x, grid->right(), owner.scaleX());
    const auto rows = slicesOf(box.y, box.bottom(), grid->y, grid->bottom(), owner.scaleY());
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const Canvas::Clip clip(canvas, {column.start, row.start, column.length, row.length},
                                    transform);
            // Each cell draws all the figures, stretched and shifted before the outer transform
            // applies, and the clip keeps only the cell's part.
            drawFigures(
                Matrix{column.stretch(), 0, 0, row.stretch(), column.shift(), row.shift()}.then(
                    transform));
        }
    }
}

Graphics& Graphics::beginFigure(Figure::Fill fill) {
    style.fill = std::move(fill);
    figureOpen = outlineOpen = false;
    return *this;
}

Graphics& Graphics::addOutline(Figure::Outline outline) {
    if (!figureOpen) figures.push_back(style);
    figureOpen = true;
    outlineOpen = false;
    // Read before the outline is moved away; it needs at least one point.
    pen = outline.back();
    figures.back().outlines.push_back(std::move(outline));
    onChange();
    return *this;
}

}  // namespace classic
