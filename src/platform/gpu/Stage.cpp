/*
 * Draws the stage into a painter's target, scaled to a given rectangle, and answers touches that
 * no child takes. Drawing to a bitmap goes through the current renderer and ends in the same
 * drawInto.
 */
#include "platform/gpu/Stage.h"

#include "platform/base/BitmapData.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Renderer.h"

namespace gpu {

using platform::Matrix;
using platform::Rect;

void Stage::drawToBitmapData(platform::BitmapData& destination, double factorX, double factorY) {
    Renderer* renderer = Renderer::current();
    if (!renderer) return destination.fillRect(destination.rect(), 0xFF000000 | color);

    const Rect target = Matrix::scaling(factorX, factorY).apply(area);
    renderer->drawOffscreen(destination, [&](Painter& painter) { drawInto(painter, target); });
}

void Stage::drawInto(Painter& painter, const Rect& target, uint32_t marginColor) {
    const Rect whole = painter.clip();
    // A stage 800 wide drawn into a width of 400 at x = 100 has its right edge at 800 * 0.5 + 100
    // = 500.
    const PaintState state{
        {target.width / area.width, 0, 0, target.height / area.height, target.x, target.y}};
    const bool letterboxed = target != whole;

    painter.clear(letterboxed ? marginColor : color);
    if (letterboxed) painter.fill(state, area, color);
    // Children may stick out of the stage and must not cover the margin.
    painter.setClip(whole.intersected(target));
    paint(painter, state);
    painter.setClip(whole);
}

DisplayObject* Stage::hitContent(platform::Point local, bool forTouch) {
    DisplayObject* hit = area.contains(local) ? Sprite::hitContent(local, forTouch) : nullptr;
    return hit ? hit : this;
}

}  // namespace gpu
