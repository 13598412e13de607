#pragma once

#include "platform/base/BitmapData.h"
#include "platform/classic/DisplayObject.h"

namespace classic {

// `automatic` moves a picture that is drawn upright at its own size onto whole pixels.
enum class PixelSnapping { automatic, never };

// Shows a picture, or nothing. All of its box counts in hit tests, transparent pixels too.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(platform::BitmapDataPtr picture = nullptr,
                    PixelSnapping snapping = PixelSnapping::automatic, bool smooth = false);

    const platform::BitmapDataPtr& bitmapData() const { return bitmapData_; }
    PixelSnapping pixelSnapping() const { return pixelSnapping_; }
    bool smoothing() const { return smoothing_; }

    void setBitmapData(const platform::BitmapDataPtr& value) { update(bitmapData_, value); }
    void setPixelSnapping(PixelSnapping value) { update(pixelSnapping_, value); }
    void setSmoothing(bool value) { update(smoothing_, value); }

    platform::Rect paintedArea() const override;
    void paint(Canvas& canvas, const platform::Matrix& transform) const override;
    uint64_t contentRevision() const override;

private:
    platform::BitmapDataPtr bitmapData_;
    PixelSnapping pixelSnapping_;
    bool smoothing_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace classic
