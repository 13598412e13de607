/*
 * Gathers scaled pictures and generated fonts in memory, then lays them out as PNG pages with a
 * description beside each. Pictures are held by region name and fonts by font name, so a repeated
 * picture replaces the earlier one, while a repeated font keeps the first. The write methods are
 * const and leave both collections filled, so they belong after the last export and can run again.
 */
#include "zel/gpu/pack/GpuImageExporter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/DisplayState.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/codec/Xml.h"
#include "platform/host/Files.h"
#include "zel/displays/BitmapUtil.h"
#include "zel/gpu/display/util/GpuBitmapFontGenerator.h"
#include "zel/gpu/pack/GpuPackProfile.h"
#include "zel/utils/MaxRectsBinPackBitmapData.h"

namespace zel {
namespace {

using platform::concat;

constexpr int MAX_PAGE_SIDE = 2048;
// In pixels. Without a gap, bilinear smoothing could draw the edge of a neighbouring picture along
// with the wanted one.
constexpr int PICTURE_GAP = 2;

struct NamedImage {
    std::string name;
    platform::BitmapDataPtr bitmap;

    int longerSide() const { return std::max(bitmap->width(), bitmap->height()); }
};

// One finished page. The images it took are a prefix of those offered, so the caller can go on
// from the first one left.
struct BinPackResult {
    // How many of the images, from the first, lie on the page.
    size_t count;
    platform::BitmapDataPtr bd;
    platform::Xml xml;
};

// Puts as many of the leading images as fit on one page. The list must not be empty, because the
// error message reads its first entry.
BinPackResult binPack(std::span<const NamedImage> images, const std::string& pageName) {
    std::vector<platform::BitmapDataPtr> bitmaps;
    for (const NamedImage& image : images) bitmaps.push_back(image.bitmap);
    const auto [bd, rects] = MaxRectsBinPackBitmapData::tryBinPackOptimize(
        bitmaps, MAX_PAGE_SIDE, MAX_PAGE_SIDE, PICTURE_GAP);
    // A page that takes no image has to end in an error: writeAtlases would otherwise drop zero
    // images and loop on the same list forever.
    if (rects.empty()) {
        throw std::runtime_error(
            concat("picture \"", images.front().name, "\" is too large for an atlas page"));
    }

    platform::Xml xml("TextureAtlas");
    xml.set("imagePath", pageName + ".png");
    // Rectangle i belongs to image i, and there may be fewer rectangles than images.
    for (size_t i = 0; i < rects.size(); ++i) {
        const auto [x, y, width, height] = rects[i];
        platform::Xml& region = xml.add("SubTexture").set("name", images[i].name);
        region.set("x", x).set("y", y).set("width", width).set("height", height);
    }
    return {rects.size(), bd, std::move(xml)};
}

// Both files get the same stem, because GpuPackLoader finds the description of a page by the name
// of its PNG.
void writeAtlas(const GpuPackProfile& profile, const std::string& pageName,
                const platform::BitmapData& bd, std::string_view descriptionExtension,
                platform::ByteView description) {
    const std::string stem = concat(profile.imageDirFile(), '/', pageName, '.');
    platform::Files::write(stem + "png", platform::Picture::encodePng(bd));
    platform::Files::write(concat(stem, descriptionExtension), description);
}

// Built without its name, or a loaded font of that name, with another page, would be taken for it.
platform::Bytes serializeFont(GpuBitmapFontAsset asset) {
    // The asset was passed by value, so emptying its name here leaves the collected asset as it
    // was.
    const std::string name = std::exchange(asset.fontName, {});
    const gpu::BitmapFontPtr font = GpuBitmapFontGenerator::generateFontFromAsset(asset);
    font->name = name;
    return font->serialize();
}

}  // namespace

void GpuImageExporter::updateImage(const GpuPackProfile& profile,
                                   const platform::DisplayState& child,
                                   const platform::BitmapDataPtr& bitmap,
                                   const GpuImageSpecificOptions* overrideOption,
                                   std::string_view overrideName) {
    const std::string_view name = overrideName.empty() ? bitmap->className : overrideName;
    // Pictures under the generic name would replace one another in dictImages, so a real class
    // name or an override is required.
    if (name == platform::BitmapData::GENERIC_CLASS_NAME) {
        throw std::runtime_error(
            "wrong class name. it's possible the original name was unsuitable");
    }
    const auto& options = overrideOption ? *overrideOption : profile.getOption(name);
    const platform::Rect own = bitmap->rect();
    const platform::Point size = options.exportSize({own.width, own.height}, child.unrotatedSize());
    // A side of 0.4 has been rounded to 0 by now and is refused. The negated test also catches
    // NaN, which a plain "less than 1" would let through.
    if (!(size.x >= 1 && size.y >= 1)) {
        throw std::runtime_error(concat("picture \"", name, "\" would be exported without pixels"));
    }
    dictImages[options.regionName(name)] = BitmapUtil::scaleBitmapDataWithQuality(
        bitmap, platform::toInt(size.x), platform::toInt(size.y), options.scaleSmoothing,
        options.scaleQuality);
}

// Returns the name under which the font is held, making the font on the first request. The text of
// that first request settles its characters: a later call with the same name returns early and
// does not look at its text.
std::string GpuImageExporter::exportBitmapFont(const GpuPackProfile& profile,
                                               const classic::TextFormat& format,
                                               std::string_view text) {
    const auto& naming = profile.getFontNameFromTextureFormatFunction;
    std::string name =
        naming ? naming(format) : GpuBitmapFontGenerator::getFontNameFromTextFormat(format);
    const auto known =
        std::ranges::find(exportBitmapFontAssets, name, &GpuBitmapFontAsset::fontName);
    if (known != exportBitmapFontAssets.end()) return name;

    auto asset = GpuBitmapFontGenerator::generateAssetFromTextFormat(classic::Stage::i(), format,
                                                                     text, name);
    if (!asset) throw std::runtime_error(concat("font \"", name, "\" is too large for one page"));
    exportBitmapFontAssets.push_back(std::move(*asset));
    return name;
}

// Compares addresses, not pixels, so it finds just the bitmap object that is held, and an equal
// copy gives no name. If one object is held under two names, the alphabetically first is returned.
std::optional<std::string> GpuImageExporter::getImageName(
    const platform::BitmapData& bitmap) const {
    for (const auto& [name, held] : dictImages) {
        if (held.get() == &bitmap) return name;
    }
    return std::nullopt;
}

// Splits the pictures by atlas group and fills pages until each group is used up. If group 1 has
// five pictures and the first page takes three, atlas1_0 holds those three and atlas1_1 starts
// with the fourth.
void GpuImageExporter::writeAtlases(const GpuPackProfile& profile) const {
    std::map<int, std::vector<NamedImage>> groups;
    for (const auto& [name, bitmap] : dictImages) {
        groups[profile.getOption(name).atlasGroup].push_back({name, bitmap});
    }
    for (auto& [group, images] : groups) {
        // Large pictures first pack tightly; ties go by name, whatever the order of export.
        std::ranges::stable_sort(images, std::greater(), &NamedImage::longerSide);
        std::span<const NamedImage> left = images;
        for (int index = 0; !left.empty(); ++index) {
            const std::string pageName = concat("atlas", group, '_', index);
            const BinPackResult page = binPack(left, pageName);
            writeAtlas(profile, pageName, *page.bd, "xml", platform::asBytes(page.xml.toString()));
            // Relies on the page having taken the first images in sorted order; binPack guarantees
            // a count of at least one.
            left = left.subspan(page.count);
        }
    }
}

// Each font becomes a page named after the font. The mode changes just the description: readable
// XML, or the serialized font that the loader reads back from an fby entry.
void GpuImageExporter::writeFonts(const GpuPackProfile& profile,
                                  GpuExportBitmapFontMode mode) const {
    for (const GpuBitmapFontAsset& asset : exportBitmapFontAssets) {
        if (mode == GpuExportBitmapFontMode::REGULAR_XML) {
            writeAtlas(profile, asset.fontName, *asset.bd, "xml",
                       platform::asBytes(asset.createXML().toString()));
        } else if (mode == GpuExportBitmapFontMode::SERIALIZED_BITMAP_FONT) {
            writeAtlas(profile, asset.fontName, *asset.bd, "fby", serializeFont(asset));
        }
    }
}

}  // namespace zel
