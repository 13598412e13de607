#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/classic/Draw.h"
#include "platform/gpu/Smoothing.h"

namespace zel {

// How one picture is exported and shown: `{.atlasGroup = 1, .scale = 0.5}`. The import reads only
// the smoothing, the prefix and the postfix.
struct GpuImageSpecificOptions {
    // Pictures share pages only with their own group.
    int atlasGroup = 0;
    gpu::Smoothing smoothing = gpu::Smoothing::bilinear;
    std::string fileNamePostfix{};
    std::string fileNamePrefix{};
    // The exact size to export at, whatever the other options say.
    std::optional<platform::Point> forceSize{};
    // Shrinks one side to a power of two, if more than `scaleDownThreshold` of the area is kept.
    bool autoScale = false;
    double scale = 1;
    double scaleDownThreshold = 0.6;
    // Whether `scale` applies to the picture's own pixels rather than to its size on the screen.
    bool scaleBasedOnBitmapData = false;
    classic::Quality scaleQuality = classic::Quality::high16x16;
    bool scaleAllowGreaterThanOriginal = false;
    bool scaleSmoothing = true;

    // Sets every field.
    GpuImageSpecificOptions& init(int group, gpu::Smoothing mode, std::string postfix,
                                  std::string prefix, std::optional<platform::Point> size,
                                  double factor, bool automatic, double threshold,
                                  bool basedOnBitmapData, bool smoothScaling = true,
                                  classic::Quality quality = classic::Quality::high16x16,
                                  bool allowGreaterThanOriginal = false);

    // What the picture is called in the atlas.
    std::string regionName(std::string_view pictureName) const;
    // In whole pixels, for a picture of size `own` that a symbol shows at size `shown`.
    platform::Point exportSize(platform::Point own, platform::Point shown) const;
};

// By picture name.
using GpuImageOptionsTable = std::map<std::string, GpuImageSpecificOptions, std::less<>>;

}  // namespace zel
