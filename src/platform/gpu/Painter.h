#pragma once

#include <optional>

#include "platform/gpu/Batch.h"
#include "platform/gpu/PaintState.h"

namespace gpu {

class RenderTarget;
class Texture;

// Draws one picture: turns quads into batches, one for each run of quads with the same texture,
// smoothing and blend mode, and drops those that cannot be seen. It never allocates.
class Painter {
public:
    // The size is that of the target, in pixels.
    Painter(RenderTarget& drawOn, int width, int height);
    Painter(const Painter&) = delete;

    void clear(uint32_t rgb);
    // `area` is in the coordinates that the state's transform starts from.
    void fill(const PaintState& state, const platform::Rect& area, uint32_t rgb);
    void draw(const PaintState& state, const platform::Rect& area, const Texture& texture,
              Smoothing smoothing, uint32_t tint = 0xFFFFFF);
    // Sends what is still waiting; until then, its textures must stay alive.
    void flush();

    // The pixels that drawing may change; at first, all of them.
    const platform::Rect& clip() const { return clip_; }
    void setClip(const platform::Rect& pixels);
    bool reaches(const platform::Rect& pixels) const {
        return pixels.x < clip_.right() && pixels.right() > clip_.x && pixels.y < clip_.bottom() &&
               pixels.bottom() > clip_.y;
    }

private:
    // The new quad with its places and colour set, or null when it cannot be seen. An upright one
    // covers `pixels`; without them it is turned.
    Batch::Corners* addQuad(const PaintState& state, const platform::Rect& area,
                            const std::optional<platform::Rect>& pixels,
                            const Batch::Material& material, uint32_t rgb);

    RenderTarget& target;
    bool premultiplied;
    platform::Rect whole;
    platform::Rect clip_;
    Batch batch;
};

}  // namespace gpu
