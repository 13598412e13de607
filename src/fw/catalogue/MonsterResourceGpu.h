#pragma once

#include <string_view>
#include <vector>

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace flitwen {

// The monster's faces as textures, from the built-in art. Never shown itself.
class MonsterResourceGpu : public gpu::Sprite {
public:
    // There is one monster, whatever the id.
    explicit MonsterResourceGpu(std::string_view id);

    platform::Member<gpu::Image> m0{*this, "m0"};
    platform::Member<gpu::Image> m1{*this, "m1"};
    platform::Member<gpu::Image> m2{*this, "m2"};
    platform::Member<gpu::Image> m3{*this, "m3"};

    std::vector<gpu::TexturePtr> bds;
    gpu::TexturePtr bdNormal;
    gpu::TexturePtr bdEyeClosed;
    gpu::TexturePtr bdHit;
};

}  // namespace flitwen
