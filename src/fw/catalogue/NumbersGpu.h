#pragma once

#include <string_view>
#include <vector>

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace flitwen {

// A digit sheet as textures, from the built-in art. Never shown itself.
class NumbersGpu : public gpu::Sprite {
public:
    // "Numbers_A" is the large sheet; every other name gives the small one.
    explicit NumbersGpu(std::string_view className);

    platform::Member<gpu::Image> number_0{*this, "number_0"};
    platform::Member<gpu::Image> number_1{*this, "number_1"};
    platform::Member<gpu::Image> number_2{*this, "number_2"};
    platform::Member<gpu::Image> number_3{*this, "number_3"};
    platform::Member<gpu::Image> number_4{*this, "number_4"};
    platform::Member<gpu::Image> number_5{*this, "number_5"};
    platform::Member<gpu::Image> number_6{*this, "number_6"};
    platform::Member<gpu::Image> number_7{*this, "number_7"};
    platform::Member<gpu::Image> number_8{*this, "number_8"};
    platform::Member<gpu::Image> number_9{*this, "number_9"};
    platform::Member<gpu::Image> number_10{*this, "number_10"};
    platform::Member<gpu::Image> number_11{*this, "number_11"};
    platform::Member<gpu::Image> number_12{*this, "number_12"};
    platform::Member<gpu::Image> number_13{*this, "number_13"};
    platform::Member<gpu::Image> number_14{*this, "number_14"};

    // The ten digits, then coin, double coin, slash, dollar and point; null where the art has none.
    std::vector<gpu::TexturePtr> bds;
};

}  // namespace flitwen
