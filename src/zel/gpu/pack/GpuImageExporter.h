#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/BitmapData.h"
#include "zel/gpu/display/util/GpuBitmapFontAsset.h"
#include "zel/gpu/display/util/GpuExportBitmapFontMode.h"

namespace classic {
struct TextFormat;
}
namespace platform {
class DisplayState;
}

namespace zel {

struct GpuImageSpecificOptions;
struct GpuPackProfile;

// Collects the pictures and bitmap fonts of an export, and writes them as the pages of an image
// pack. Profiles that share their image pack share one of these.
class GpuImageExporter {
public:
    void updateImage(const GpuPackProfile& profile, const platform::DisplayState& child,
                     const platform::BitmapDataPtr& bitmap,
                     const GpuImageSpecificOptions* overrideOption, std::string_view overrideName);
    std::string exportBitmapFont(const GpuPackProfile& profile, const classic::TextFormat& format,
                                 std::string_view text);
    std::optional<std::string> getImageName(const platform::BitmapData& bitmap) const;

    // Both write into the profile's image folder.
    void writeAtlases(const GpuPackProfile& profile) const;
    void writeFonts(const GpuPackProfile& profile, GpuExportBitmapFontMode mode) const;

    // By region name.
    std::map<std::string, platform::BitmapDataPtr, std::less<>> dictImages;
    std::vector<GpuBitmapFontAsset> exportBitmapFontAssets;
};

}  // namespace zel
