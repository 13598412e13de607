/*
 * Paints one texture as a table of pieces cut along the grid's edges. The constructor takes over
 * an ordinary image's texture, box and settings; `paint` then works out columns and rows from the
 * container's scale at that moment and draws each pairing.
 */
#include "zel/gpu/display/GpuNineSliceImage.h"

#include "platform/base/NineSlice.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Sprite.h"

namespace zel {

using platform::Rect;
using platform::Slice;

GpuNineSliceImage::GpuNineSliceImage(const gpu::Image& original, const Rect& scale9Grid)
    : Image(original.texture()), grid(scale9Grid) {
    box = original.bounds();
    setSmoothing(original.smoothing());
    setTouchable(original.touchable());
}

void GpuNineSliceImage::paint(gpu::Painter& painter, const gpu::PaintState& state) {
    // An empty box would lead to a division by zero in `toPicture`.
    if (box.isEmpty()) return;
    const gpu::Sprite& container = *parent();
    const auto columns =
        platform::slicesOf(box.x, box.right(), grid.x, grid.right(), container.scaleX());
    const auto rows =
        platform::slicesOf(box.y, box.bottom(), grid.y, grid.bottom(), container.scaleY());
    // From the container's coordinates to the texture's. With a box at x 10, 50 wide, and a
    // texture 100 wide, x 35 becomes 25 and then 50.
    const auto toPicture = platform::Matrix::translation(-box.x, -box.y)
                               .then(platform::Matrix::scaling(texture()->width() / box.width,
                                                               texture()->height() / box.height));
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const Rect source{column.sourceStart, row.sourceStart, column.sourceLength,
                              row.sourceLength};
            painter.draw(state, {column.start, row.start, column.length, row.length},
                         texture()->part(toPicture.apply(source)), smoothing(), color());
        }
    }
}

}  // namespace zel
