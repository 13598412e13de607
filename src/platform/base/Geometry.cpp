/*
 * Combines rectangles, and inverts affine transforms or applies them to rectangles. Results are
 * new values; the operands stay unchanged.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace platform {

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still counts by its position, so uniting with one at the origin stretches
    // the result to there.
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Rectangles that are apart give a negative size here, and ones that only touch give zero;
    // both become the all-zero rectangle.
    return common.isEmpty() ? Rect() : common;
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) return translation(NOT_A_NUMBER, NOT_A_NUMBER);
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

// Works from the two edge vectors, so that a size does not pick up the rounding of a position.
Rect Matrix::apply(const Rect& rect) const {
    // An edge that points left or up moves the corner by its length: with a = -1 and width 10, the
    // box starts 10 left of the mapped corner and is still 10 wide.
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

}  // namespace platform
