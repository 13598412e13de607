#pragma once

#include <string_view>
#include <vector>

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace flitwen {

// One bird's three wing frames as textures, from the asset pack. Never shown itself.
class BirdResourceGpu : public gpu::Sprite {
public:
    explicit BirdResourceGpu(std::string_view id);

    platform::Member<gpu::Image> bird_0{*this, "bird_0"};
    platform::Member<gpu::Image> bird_1{*this, "bird_1"};
    platform::Member<gpu::Image> bird_2{*this, "bird_2"};

    // The middle frame is the bird at rest.
    std::vector<gpu::TexturePtr> bds;
};

}  // namespace flitwen
