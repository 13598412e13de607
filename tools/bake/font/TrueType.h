#pragma once

#include "bake/font/FontFace.h"
#include "platform/base/Bytes.h"

namespace bake {

// A TrueType font whose outlines are the face's pixels, so it is crisp at whole multiples of the
// face's size. It has the ten tables that the format requires and no hinting.
platform::Bytes buildTrueType(const FontFace& face);

}  // namespace bake
