/*
 * Paints the box as one untextured fill through the painter.
 */
#include "platform/gpu/Quad.h"

#include "platform/gpu/Painter.h"

namespace gpu {

void Quad::paint(Painter& painter, const PaintState& state) {
    painter.fill(state, box, color_);
}

}  // namespace gpu
