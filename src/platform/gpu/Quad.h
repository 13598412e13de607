/*
 * Keeps a box at the origin and its colour, measures itself by transforming that box, and leaves
 * the drawing to the painter.
 */
#pragma once

#include <cstdint>

#include "platform/gpu/Sprite.h"

namespace gpu {

// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t rgb = 0xFFFFFF)
        : box{0, 0, width, height}, color_(rgb) {}

    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    platform::Rect contentBounds(const platform::Matrix& transform) const override {
        return transform.apply(box);
    }
    void paint(Painter& painter, const PaintState& state) override;

protected:
    // Before scaling.
    platform::Rect box;

private:
    // As 0xRRGGBB; the painter ignores the top byte.
    uint32_t color_;
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace gpu
