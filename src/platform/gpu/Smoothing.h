#pragma once

namespace gpu {

// How a scaled texture is sampled. No texture has mip-maps, so trilinear looks like bilinear.
enum class Smoothing { none, bilinear, trilinear };

}  // namespace gpu
