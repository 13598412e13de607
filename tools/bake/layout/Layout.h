#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/AssetProfiles.h"
#include "platform/base/BitmapData.h"
#include "platform/classic/TextFormat.h"

namespace bake {

struct FontFace;

using Shape = flitwen::AssetProfiles::Shape;

struct Text {
    std::string content;
    const FontFace* face = nullptr;
    int size = 0;
    uint32_t color = 0xFFFFFF;
    classic::TextAlign align = classic::TextAlign::left;
    bool wrap = false;
    bool bitmap = false;
};

struct Member {
    std::string name;
    platform::Rect box;
    double alpha = 1;
    std::variant<platform::BitmapDataPtr, Text> content;
    // A picture that the export stores at a share of its box: each profile gets its art magnified
    // by the profile's scale, in a box whose share is the art's own size, so that the export keeps
    // every pixel as drawn.
    bool magnifiedForEachProfile = false;
};

// The members of a layout file as they lie on one shape of screen, bottom-most first.
using Layout = std::vector<Member>;

}  // namespace bake
