#pragma once

#include <array>
#include <cstdint>

#include "platform/base/DisplayState.h"
#include "platform/gpu/Smoothing.h"

namespace gpu {

class TexturePage;

// Quads that go to the GPU in one draw call.
struct Batch {
    static constexpr int MAX_QUADS = 512;

    struct Vertex {
        float x, y;
        std::array<uint8_t, 4> rgba;
        float u, v;
    };
    // The texture's top left, top right, bottom right and bottom left, in this order.
    using Corners = std::array<Vertex, 4>;

    // What the quads of a batch have in common. Plain colours have no page.
    struct Material {
        TexturePage* page = nullptr;
        Smoothing smoothing = Smoothing::none;
        platform::BlendMode blendMode = platform::BlendMode::normal;

        bool operator==(const Material&) const = default;
    };

    Material material;
    int count = 0;
    std::array<Corners, MAX_QUADS> quads;
};

}  // namespace gpu
