#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/BitmapFont.h"

// Small pictures written as rows of letters: R, G, B, Y for yellow, W for white, K for black, and
// in a texture "." for transparent.
namespace test {

using Rows = std::vector<std::string>;

gpu::TexturePtr textureOf(const Rows& rows);
// A colour without a letter reads as "?".
Rows rowsOf(const platform::BitmapData& picture);

// "Tiny", of size 4, with lines 3 high and an advance of 2: a space, "i" (one pixel high), "l" (two
// high, and one closer after an "i").
gpu::BitmapFontPtr tinyFont();

}  // namespace test
