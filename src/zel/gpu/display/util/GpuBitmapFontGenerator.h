#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/classic/Sprite.h"
#include "platform/classic/TextFormat.h"
#include "platform/gpu/BitmapFont.h"
#include "zel/gpu/display/util/GpuBitmapFontAsset.h"
#include "zel/gpu/display/util/GpuBitmapFontResource.h"

namespace zel {

// Turns a device font into a white bitmap font in three steps: render each glyph (the resource),
// pack them onto a page (the asset), and build the GPU framework's font.
class GpuBitmapFontGenerator {
    using TextFormat = classic::TextFormat;
    using Name = std::optional<std::string>;

public:
    static constexpr std::string_view TEXTS_GENERAL =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
        " \t`-=~!@#$%^&*()_+[];',./{}|:\"<>?";
    static constexpr std::string_view TEXTS_NUMBERS = TEXTS_GENERAL.substr(0, 10);
    static constexpr std::string_view TEXTS_ALPHABET_LOWER = TEXTS_GENERAL.substr(10, 26);
    static constexpr std::string_view TEXTS_ALPHABET_UPPER = TEXTS_GENERAL.substr(36, 26);
    static constexpr std::string_view TEXTS_NUMERIC_ALPHABET = TEXTS_GENERAL.substr(0, 62);
    static constexpr std::string_view TEXTS_SPECIAL_CODES = TEXTS_GENERAL.substr(62);

    // "ArialBlack24_bold_true_italic_false". A size that is not a whole number counts as 0.
    static std::string getFontNameFromProperties(std::string_view font, int size, bool bold,
                                                 bool italic);
    static std::string getFontNameFromTextFormat(const TextFormat& format);
    // "ArialBlack24"
    static std::string getFontNameFromTextFormatSimple(const TextFormat& format);

    // One glyph for each distinct character of `text`; throws std::invalid_argument when there is
    // none. The stage holds a text field while this runs.
    static GpuBitmapFontResource generateResourceFromTextFormat(classic::Sprite& stage,
                                                                const TextFormat& format,
                                                                std::string_view text,
                                                                const Name& fontName = {});
    // None when the glyphs fit no page.
    static std::optional<GpuBitmapFontAsset> generateAssetFromResource(
        const GpuBitmapFontResource& resource);
    static std::optional<GpuBitmapFontAsset> generateAssetFromTextFormat(classic::Sprite& stage,
                                                                         const TextFormat& format,
                                                                         std::string_view text,
                                                                         const Name& fontName = {});
    // A registered font of the asset's name is returned as it is.
    static gpu::BitmapFontPtr generateFontFromAsset(const GpuBitmapFontAsset& asset,
                                                    bool registerFont = false);
    // Null when the glyphs fit no page.
    static gpu::BitmapFontPtr generateFontFromTextFormat(classic::Sprite& stage,
                                                         const TextFormat& format,
                                                         std::string_view text,
                                                         const Name& fontName = {},
                                                         bool registerFont = false);

    // Views of the three steps, for a developer's eye; each is added to the stage.
    static classic::SpritePtr debugDrawTextFieldLineMetrics(classic::Sprite& stage,
                                                            const TextFormat& format,
                                                            std::string_view text);
    static classic::SpritePtr debugDrawResource(classic::Sprite& stage,
                                                const GpuBitmapFontResource& resource, double pad,
                                                bool applyOffsetX, bool applyOffsetY,
                                                bool applyXAdvance);
    static classic::SpritePtr debugDrawAsset(classic::Sprite& stage,
                                             const GpuBitmapFontAsset& asset);
};

}  // namespace zel
