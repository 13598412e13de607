/*
 * Rebuilds the direct children of a classic sprite as GPU objects in a target sprite. work first
 * registers the bitmap fonts it is asked for, then turns each child into an empty layer, a text
 * field or an image, and skips what fits none of these. Text fields find their bitmap font through
 * the name that GpuBitmapFontGenerator derives from the format, which is why fonts come first.
 * Textures are shared through a cache keyed by the bitmap's class name.
 */
#include "zel/gpu/display/util/GpuClassicImporter.h"

#include <algorithm>

#include "platform/base/RunScoped.h"
#include "platform/base/Text.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/Stage.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/TextureStore.h"
#include "zel/gpu/display/GpuLayer.h"
#include "zel/gpu/display/util/GpuBitmapFontGenerator.h"
#include "zel/gpu/display/util/PicturePlacement.h"

namespace zel {
namespace {

// A type of its own, so that runScoped keeps this store apart from others.
struct TextureCache : gpu::TextureStore {};

// A bitmap of the generic class has no name to tell it by and gets a new texture on each call. For
// the others the class name stands for the pixels: twenty children of one class share the texture
// made from the first. The pixels must not be null.
gpu::TexturePtr textureOf(const platform::BitmapDataPtr& pixels) {
    if (pixels->className == platform::BitmapData::GENERIC_CLASS_NAME) {
        return gpu::Texture::fromBitmapData(pixels);
    }
    auto& cache = platform::runScoped<TextureCache>();
    gpu::TexturePtr texture = cache.getTexture(pixels->className);
    if (!texture) {
        texture = gpu::Texture::fromBitmapData(pixels);
        texture->name = pixels->className;
        cache.addTexture(texture->name, texture);
    }
    return texture;
}

// Accepts a bitmap, or a sprite whose single child is a bitmap. A sprite with two children, or
// with its bitmap one level deeper, gives null.
const classic::Bitmap* onlyPictureOf(const classic::DisplayObject& child) {
    const auto* container = dynamic_cast<const classic::Sprite*>(&child);
    const bool wrapped = container && container->numChildren() == 1;
    return dynamic_cast<const classic::Bitmap*>(wrapped ? container->getChildAt(0).get() : &child);
}

// Null for a child that is not a single picture.
gpu::ImagePtr convertPicture(const classic::DisplayObject& child, gpu::Smoothing smoothing) {
    const classic::Bitmap* picture = onlyPictureOf(child);
    if (!picture || !picture->bitmapData()) return nullptr;

    const auto image = std::make_shared<gpu::Image>(textureOf(picture->bitmapData()));
    // Alpha and blend mode come from the child itself, so for a wrapped picture they are the
    // wrapper's.
    image->setAlpha(child.alpha());
    image->setBlendMode(child.blendMode());
    image->setSmoothing(smoothing);
    // The rotation is passed on separately, so the size must be the one before rotating. A wrapped
    // picture also hands over its bounds inside the wrapper; a bare one has no such inner box.
    const platform::Point size = child.unrotatedSize();
    const PicturePlacement placement{{child.x(), child.y(), size.x, size.y},
                                     child.rotation(),
                                     picture == &child ? platform::Rect() : picture->bounds()};
    placement.applyTo(*image);
    return image;
}

gpu::TextFieldPtr convertText(const classic::TextField& source) {
    const classic::TextFormat& format = source.textFormat();
    const std::string bitmapFont = GpuBitmapFontGenerator::getFontNameFromTextFormat(format);
    const auto field =
        std::make_shared<gpu::TextField>(source.width(), source.height(), source.text(), bitmapFont,
                                         gpu::BitmapFont::NATIVE_SIZE, format.color);
    // Without a registered bitmap font the field falls back to the device font, which needs the
    // size and style set one by one. A bitmap font already has size, bold and italic in its glyphs
    // and name.
    if (!gpu::BitmapFontRegistry::i().find(bitmapFont)) {
        field->setFontName(format.font);
        field->setFontSize(format.sizeOrDefault());
        field->setBold(format.bold);
        field->setItalic(format.italic);
        field->setKerning(format.kerning);
        field->setUnderline(format.underline);
    }
    field->setPosition(source.x(), source.y());
    field->setHAlign(gpu::hAlignFromName(classic::textAlignName(format.align)));
    field->setVAlign(gpu::VAlign::top);
    field->setLetterSpacing(format.letterSpacing);
    return field;
}

void registerFonts(const classic::Sprite& from, const GpuClassicImporter::Names& fieldNames,
                   const GpuClassicImporter::Names& texts) {
    for (size_t i = 0; i < fieldNames.size(); ++i) {
        const auto field =
            std::dynamic_pointer_cast<classic::TextField>(from.getChildByName(fieldNames[i]));
        if (!field) {
            // Fonts of the fields before the missing one are registered by then and stay so.
            throw std::invalid_argument(platform::concat("no text field \"", fieldNames[i], '"'));
        }
        // Fields beyond the end of the texts take the first text: with three fields and two texts,
        // the third uses text 0. With fields but no texts at all, at() throws std::out_of_range.
        GpuClassicImporter::registerBitmapFontFromTextField(*field,
                                                            texts.at(i < texts.size() ? i : 0));
    }
}

}  // namespace

gpu::Sprite& GpuClassicImporter::work(const classic::Sprite& from, gpu::Sprite& to,
                                      const Names& layerNames, gpu::Smoothing smoothing,
                                      bool touchable, const Names& generateBitmapFontTextFieldNames,
                                      const Names& generateBitmapFontTexts) {
    // Has to come before the loop, since convertText picks the bitmap font only if it is
    // registered by then.
    registerFonts(from, generateBitmapFontTextFieldNames, generateBitmapFontTexts);
    to.savedWidth = from.width();
    to.savedHeight = from.height();

    for (const classic::DisplayObjectPtr& child : from.children()) {
        const std::string& name = child->name();
        gpu::DisplayObjectPtr made;
        bool stored = to.declaresMember(name);
        // The layer names are tested before the kind of child, so a listed text field or picture
        // becomes an empty layer of its size and position.
        if (std::ranges::find(layerNames, name) != layerNames.end()) {
            made = std::make_shared<GpuLayer>(child->width(), child->height());
            made->setPosition(child->x(), child->y());
        } else if (const auto* text = dynamic_cast<const classic::TextField*>(child.get())) {
            made = convertText(*text);
        } else {
            made = convertPicture(*child, smoothing);
            stored = true;  // of all kinds, an open target takes only images
        }
        // A child that could not be converted is neither stored nor added.
        if (!made) continue;

        made->setName(name);
        if (stored) to.storeMember(name, made);
        // Children are added in their source order, which keeps the stacking.
        to.addChild(made);
        made->setTouchable(touchable);
    }
    return to;
}

void GpuClassicImporter::registerBitmapFontFromTextFormat(const classic::TextFormat& tf,
                                                          std::string_view str) {
    const std::string name = GpuBitmapFontGenerator::getFontNameFromTextFormat(tf);
    // The first call for a format decides the glyphs: a later one with other characters adds none.
    if (gpu::BitmapFontRegistry::i().find(name)) return;
    // If the glyphs fit no page, nothing is registered, and convertText then uses the device font.
    GpuBitmapFontGenerator::generateFontFromTextFormat(classic::Stage::i(), tf, str, name, true);
}

void GpuClassicImporter::registerBitmapFontFromTextFormatMultiple(
    std::span<const classic::TextFormat> formats, std::string_view str) {
    // Formats that lead to the same font name are rendered once, by the first of them.
    for (const classic::TextFormat& format : formats) registerBitmapFontFromTextFormat(format, str);
}

void GpuClassicImporter::registerBitmapFontFromTextField(const classic::TextField& txt,
                                                         std::string_view str) {
    registerBitmapFontFromTextFormat(txt.textFormat(), str);
}

void GpuClassicImporter::registerBitmapFontFromTextFieldMultiple(
    std::span<const classic::TextFieldPtr> fields, std::string_view str) {
    // Each pointer is dereferenced, so none may be null.
    for (const classic::TextFieldPtr& field : fields) registerBitmapFontFromTextField(*field, str);
}

}  // namespace zel
