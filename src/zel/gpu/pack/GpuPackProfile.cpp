/*
 * Resolves the profile's four relative paths against the application folder, anew at each call,
 * and picks the options that apply to a picture.
 */
#include "zel/gpu/pack/GpuPackProfile.h"

#include "platform/host/Files.h"

namespace zel {

std::string GpuPackProfile::imageDirFile() const {
    return platform::Files::applicationPath(imageDirPath);
}

std::string GpuPackProfile::imagePackFile() const {
    return platform::Files::applicationPath(imagePackPath);
}

std::string GpuPackProfile::symbolDirFile() const {
    return platform::Files::applicationPath(symbolDirPath);
}

std::string GpuPackProfile::symbolPackFile() const {
    return platform::Files::applicationPath(symbolPackPath);
}

// The reference points into this profile, so it must not be kept longer than the profile or its
// table entry.
const GpuImageSpecificOptions& GpuPackProfile::getOption(std::string_view pictureName) const {
    const auto found = imageSpecificOptions.find(pictureName);
    return found == imageSpecificOptions.end() ? imageDefaultOptions : found->second;
}

}  // namespace zel
