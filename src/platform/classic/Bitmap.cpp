/*
 * Hands its picture to the canvas with the chosen smoothing, on whole pixels where snapping
 * applies. Without a picture it paints nothing and its revision is 0.
 */
#include "platform/classic/Bitmap.h"

#include "platform/classic/Canvas.h"

namespace classic {

Bitmap::Bitmap(platform::BitmapDataPtr picture, PixelSnapping snapping, bool smooth)
    : bitmapData_(std::move(picture)), pixelSnapping_(snapping), smoothing_(smooth) {
    className = "Bitmap";
}

platform::Rect Bitmap::paintedArea() const {
    return bitmapData_ ? bitmapData_->rect() : platform::Rect();
}

void Bitmap::paint(Canvas& canvas, const platform::Matrix& transform) const {
    if (!bitmapData_) return;
    // Only the scale is tested here; snappedToPixels itself leaves a transform with a nonzero b or
    // c unchanged.
    const bool snap =
        pixelSnapping_ == PixelSnapping::automatic && transform.a == 1 && transform.d == 1;
    canvas.drawPicture(*bitmapData_, snap ? snappedToPixels(transform) : transform, smoothing_);
}

uint64_t Bitmap::contentRevision() const {
    return bitmapData_ ? bitmapData_->revision() : 0;
}

}  // namespace classic
