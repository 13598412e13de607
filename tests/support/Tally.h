#pragma once

#include <span>

#include "platform/gpu/RenderTarget.h"

namespace test {

// A render target that draws nothing, and notes a little of what it was sent.
class Tally : public gpu::RenderTarget {
public:
    bool premultiplied() const override { return true; }
    void clear(uint32_t /*rgb*/) override {}
    void setClip(const std::optional<platform::Rect>& /*pixels*/) override {}

    void draw(const gpu::Batch& batch) override {
        quads += batch.count;
        for (const auto& [a, b, c, d] : std::span(batch.quads.data(), size_t(batch.count))) {
            anyMirrored |= (b.x - a.x) * (d.y - a.y) < (b.y - a.y) * (d.x - a.x);
        }
    }

    int quads = 0;
    // In flight, that is the bird while it faces left.
    bool anyMirrored = false;
};

}  // namespace test
