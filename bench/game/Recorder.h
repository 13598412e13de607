#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Flight.h"
#include "platform/base/BitmapData.h"
#include "platform/gpu/RenderTarget.h"

namespace bench {

// A render target that keeps its frames for the bare loop. Each picture that they show goes into
// one atlas, which holds nothing else.
class Recorder : public gpu::RenderTarget {
public:
    bool premultiplied() const override { return false; }
    // Starts a frame.
    void clear(uint32_t rgb) override;
    void setClip(const std::optional<platform::Rect>& pixels) override;
    void draw(const gpu::Batch& batch) override;

    void save(const std::string& folder) const;

private:
    static constexpr int ATLAS_WIDTH = 512;
    static constexpr int MAX_ATLAS_HEIGHT = 2048;

    struct Frame {
        uint32_t backgroundRgb;
        // Their texture coordinates are pixels of the atlas, whose final height is not known yet.
        std::vector<gpu::Batch::Corners> quads;
    };

    // Where that part of a page lies in the atlas.
    platform::Point placeOf(const platform::BitmapData& page, const platform::Rect& region);

    std::vector<Frame> frames;
    platform::BitmapData atlas{ATLAS_WIDTH, MAX_ATLAS_HEIGHT, true, 0};
    std::map<std::tuple<const platform::BitmapData*, double, double>, platform::Point> places;
    // The row of the atlas that is being filled, as far as it is.
    platform::Rect shelf;
};

}  // namespace bench
