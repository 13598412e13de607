#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/classic/TextFormat.h"
#include "zel/gpu/pack/GpuImageSpecificOptions.h"

namespace zel {

class CryptoByteArray;

// What a GpuPackManager is set up with: the files and the options of one screen resolution.
struct GpuPackProfile {
    // Relative to the application folder. Only an export touches the two folders.
    std::string imageDirPath{};
    std::string imagePackPath{};
    std::string symbolDirPath{};
    std::string symbolPackPath{};

    GpuImageSpecificOptions imageDefaultOptions{};
    GpuImageOptionsTable imageSpecificOptions{};
    // The viewport. An export scales symbols about its top-left corner.
    platform::Rect bound{};
    // Whether imported members take touches.
    bool defaultTouchable = false;
    // Whether a symbol that does not fill every field of its target counts as damage to the pack.
    bool requireDeclaredMembers = false;
    // Whether an atlas page becomes a texture at its first use rather than when it is decoded.
    bool uploadAtlasOnDemand = false;
    // Null for packs in the clear.
    std::shared_ptr<CryptoByteArray> crypto{};
    // Names the bitmap fonts of an export; when empty, the font generator's full names are used.
    std::function<std::string(const classic::TextFormat&)> getFontNameFromTextureFormatFunction{};

    std::string imageDirFile() const;
    std::string imagePackFile() const;
    std::string symbolDirFile() const;
    std::string symbolPackFile() const;

    // The picture's own options, or else the default ones.
    const GpuImageSpecificOptions& getOption(std::string_view pictureName) const;
};

}  // namespace zel
