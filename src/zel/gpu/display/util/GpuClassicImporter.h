#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/Sprite.h"
#include "platform/classic/TextField.h"
#include "platform/gpu/Smoothing.h"
#include "platform/gpu/Sprite.h"

namespace zel {

// Turns art that is built into the program as a classic symbol into GPU objects, without a pack.
// Each library picture becomes one texture, shared by every conversion of the run.
class GpuClassicImporter {
public:
    using Names = std::vector<std::string>;

    // Adds to `to`, and stores in its members of the same names: a layer for each child named in
    // `layerNames`, a text field for each text field, and an image for each bitmap or container of
    // just one bitmap. Other children are skipped; `from` stays as it is.
    // The named text fields first get a bitmap font, of the characters at the same index of
    // `generateBitmapFontTexts`, or else of its first entry.
    static gpu::Sprite& work(const classic::Sprite& from, gpu::Sprite& to,
                             const Names& layerNames = {},
                             gpu::Smoothing smoothing = gpu::Smoothing::bilinear,
                             bool touchable = false,
                             const Names& generateBitmapFontTextFieldNames = {},
                             const Names& generateBitmapFontTexts = {});

    // These register a bitmap font of the characters of `str`, unless the format has one already.
    static void registerBitmapFontFromTextFormat(const classic::TextFormat& tf,
                                                 std::string_view str);
    static void registerBitmapFontFromTextFormatMultiple(
        std::span<const classic::TextFormat> formats, std::string_view str);
    static void registerBitmapFontFromTextField(const classic::TextField& txt,
                                                std::string_view str);
    static void registerBitmapFontFromTextFieldMultiple(
        std::span<const classic::TextFieldPtr> fields, std::string_view str);
};

}  // namespace zel
