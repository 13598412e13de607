#pragma once

#include <memory>

#include "zel/gpu/display/GpuGameImage.h"
#include "zel/gpu/display/GpuGameSprite.h"

namespace flitwen {

class BirdInfoGpu;
class G;

// A bird that beats its wings and faces either way. Its origin is its centre.
class BirdGpu : public zel::GpuGameSprite {
public:
    BirdGpu();

    // Shows a row of the catalogue at rest; the wing beat goes on from where it was.
    BirdGpu& init(const BirdInfoGpu& inInfo);
    void left() { face(true); }
    void right() { face(false); }
    // Steps at most one wing frame; a long frame's remainder is left for the next calls.
    void update(double ds);
    // Its height as drawn when it is not turned. The bird turns as a whole, its picture never.
    double uprightHeight() const { return bmp->height(); }

    bool isLeft = false;
    std::shared_ptr<zel::GpuGameImage> bmp;
    // In viewport units per 1/60 s.
    double vx = 0;
    double vy = 0;

private:
    void face(bool toLeft);
    void showFrame(size_t frame);
    void applyFacing();

    // Seconds per wing frame.
    static constexpr double interval = 0.1;

    const G& g;
    const BirdInfoGpu* info = nullptr;
    double elapsed = 0;
    size_t idx = 0;
};

}  // namespace flitwen
