/*
 * Builds display objects from the descriptions in the symbol table. A symbol's members are taken
 * in their written order, which is also their stacking order; the type of each decides how it is
 * made, and the result is added to the target and, as a rule, stored under its name. A member that
 * is itself a symbol may run through the same import again, with a container of its own. Positions
 * and sizes are multiplied by the manager's magnification as they are read, while rotation, alpha
 * and colour are taken as written.
 */
#include "zel/gpu/pack/GpuSymbolImporter.h"

#include "platform/base/Log.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "zel/gpu/display/GpuLayer.h"
#include "zel/gpu/display/GpuNineSliceImage.h"
#include "zel/gpu/display/util/GpuDisplayUtil.h"
#include "zel/gpu/display/util/PicturePlacement.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace zel {
namespace {

using platform::Xml;

// An element that is absent reads like one without attributes or children.
const Xml& childOf(const Xml& parent, std::string_view name) {
    // Static, so that the returned reference stays valid after the call and callers need no null
    // test.
    static const Xml ABSENT;
    const Xml* child = parent.child(name);
    return child ? *child : ABSENT;
}

// Descriptions hold degrees and display objects take radians: 90 becomes about 1.571.
double rotationOf(const Xml& member) {
    return platform::toRadians(member.number("rotation"));
}

void applyBlending(gpu::DisplayObject& object, const Xml& member) {
    object.setAlpha(member.number("alpha"));
    object.setBlendMode(platform::blendModeFromName(member.attribute("blendMode")));
}

void applyDeviceFontStyle(gpu::TextField& field, const Xml& format) {
    field.setBold(format.flag("bold"));
    field.setAutoSize(gpu::autoSizeFromName(format.attribute("autoSize")));
    field.setUnderline(format.flag("underline"));
    field.setItalic(format.flag("italic"));
    field.setKerning(format.flag("kerning"));
    field.setWordWrap(format.flag("wordWrap"));
    field.setMultiline(format.flag("multiline"));
}

// The first instance is created even when a second class replaces it, because its children are
// what the second one receives.
gpu::SpritePtr makeRegistered(const GpuSymbolTable::RegisteredClass& registered) {
    const gpu::SpritePtr first = registered.cl.create();
    if (!registered.instantiateAndImportClass) return first;
    const gpu::SpritePtr second = registered.instantiateAndImportClass.create();
    GpuDisplayUtil::dcImport(*first, *second);
    return second;
}

// The first member's picture, in nine slices, takes the place of all the target's children.
void sliceInNine(gpu::Sprite& ref, int firstMember, const platform::Rect& grid) {
    // Equal counts mean that the symbol added no member, so there is nothing at that index to
    // fetch.
    if (firstMember == ref.numChildren()) return;
    const auto picture = std::dynamic_pointer_cast<gpu::Image>(ref.getChildAt(firstMember));
    // A first member that is no image, such as a text, leaves the target unsliced with its
    // children in place.
    if (!picture) return;
    // This also removes children that the target had before the import. The shared pointer keeps
    // the picture alive until its slices are built.
    ref.removeChildren();
    ref.emplaceChild<GpuNineSliceImage>(*picture, grid);
}

}  // namespace

// A missing symbol throws before the target is touched. A picture that is missing throws midway,
// and the members added until then stay in the target.
void GpuSymbolImporter::importSymbol(gpu::Sprite& ref, std::string_view name,
                                     const std::vector<std::string>& layerNames) const {
    const auto found = symbols.dictSymbols.find(name);
    if (found == symbols.dictSymbols.end()) {
        throw GpuPackError(manager.profile().symbolPackFile(),
                           platform::concat("it has no symbol \"", name, '"'));
    }
    const Xml& symbol = found->second;
    platform::log("[GpuSymbolImporter::importSymbol] ", symbol.attribute("name"));
    // Overwritten by each import, so a target that takes several symbols keeps the size of the
    // last.
    ref.savedWidth = length(symbol, "width");
    ref.savedHeight = length(symbol, "height");
    // The target may already have children: with two of them, the symbol's first member lands at
    // index 2.
    const int firstMember = ref.numChildren();
    for (const Xml* member : childOf(symbol, "childs").childrenNamed("child")) {
        const auto listed = std::ranges::find(layerNames, member->attribute("name"));
        importMember(ref, *member, listed != layerNames.end());
    }
    if (const Xml* grid = symbol.child("scale9Grid")) sliceInNine(ref, firstMember, boxOf(*grid));
}

// Just the exact word counts as none; an empty string comes back as an empty string.
std::optional<std::string> GpuSymbolImporter::textOrNone(const std::string& text) {
    if (text == "null") return std::nullopt;
    return text;
}

// The order of the tests sets the precedence: a name listed as a layer beats any type, the
// built-in types beat registrations, and a class beats a symbol, as it does in the export. A type
// that nobody registered becomes a layer, which keeps its place free.
void GpuSymbolImporter::importMember(gpu::Sprite& ref, const Xml& member, bool asLayer) const {
    const std::string& type = member.attribute("type");
    if (asLayer || type == "Layer") {
        addNamed(ref, member, makeLayer(member));
    } else if (isPictureType(type)) {
        addNamed(ref, member, makePicture(member));
    } else if (type == "TextField") {
        // Even an open target takes only the texts that it declares.
        addNamed(ref, member, makeText(member), ref.declaresMember(member.attribute("name")));
    } else if (const auto* registered = symbols.findClass(type)) {
        addContainer(ref, member, makeRegistered(*registered));
    } else if (const auto* nested = symbols.findSymbol(type)) {
        addContainer(ref, member, makeNested(*nested));
    } else {
        addNamed(ref, member, makeLayer(member));
    }
}

void GpuSymbolImporter::addNamed(gpu::Sprite& ref, const Xml& member,
                                 const gpu::DisplayObjectPtr& object, bool stored) const {
    ref.addChild(object);
    // Has to come before the storing, which reads the name back from the object.
    object->setName(member.attribute("name"));
    if (stored) ref.storeMember(object->name(), object);
    object->setTouchable(manager.profile().defaultTouchable);
}

// The container arrives with its content already built, so the size set here applies to the filled
// container. Its name serves just as the key for storing, and its touch setting is left alone.
void GpuSymbolImporter::addContainer(gpu::Sprite& ref, const Xml& member,
                                     const gpu::SpritePtr& container) const {
    const platform::Rect box = boxOf(member);
    ref.addChild(container);
    applyBlending(*container, member);
    container->setRotation(rotationOf(member));
    container->setPosition(box.x, box.y);
    container->setWidth(box.width);
    container->setHeight(box.height);
    ref.storeMember(member.attribute("name"), container);
}

// Takes nothing but the box from the member; its rotation, alpha and blend mode play no part.
gpu::DisplayObjectPtr GpuSymbolImporter::makeLayer(const Xml& member) const {
    const platform::Rect box = boxOf(member);
    const auto layer = std::make_shared<GpuLayer>(box.width, box.height);
    layer->setPosition(box.x, box.y);
    return layer;
}

gpu::DisplayObjectPtr GpuSymbolImporter::makePicture(const Xml& member) const {
    const std::string& name = member.attribute("image");
    // An override replaces the picture's options as a whole, with no merging. The profile is asked
    // for the bare name; prefix and postfix matter just for finding the texture.
    const GpuImageSpecificOptions& chosen = options ? *options : manager.profile().getOption(name);
    const auto image = std::make_shared<gpu::Image>(
        manager.getTexture(name, chosen.fileNamePrefix, chosen.fileNamePostfix));
    image->setSmoothing(chosen.smoothing);
    applyBlending(*image, member);

    PicturePlacement placement{boxOf(member), rotationOf(member), {}};
    // A bare bitmap's "image" repeats its place in the symbol, which must not count twice.
    if (member.attribute("type") != "Bitmap") placement.picture = boxOf(childOf(member, "image"));
    placement.applyTo(*image);
    return image;
}

gpu::DisplayObjectPtr GpuSymbolImporter::makeText(const Xml& member) const {
    const Xml& format = childOf(member, "textField");
    const platform::Rect box = boxOf(member);
    const auto field =
        std::make_shared<gpu::TextField>(box.width, box.height, format.attribute("text"));
    // With a bitmap font, the device font's size, letter spacing and style flags are skipped;
    // text, colour, border and alignment apply to both kinds.
    if (const std::string& bitmapFont = format.attribute("bitmapFont"); !bitmapFont.empty()) {
        field->setFontName(bitmapFont);
        field->setFontSize(bitmapFontSize(bitmapFont));
    } else {
        field->setFontName(format.attribute("font"));
        field->setFontSize(length(format, "size"));
        field->setLetterSpacing(length(format, "letterSpacing"));
        applyDeviceFontStyle(*field, format);
    }
    field->setColor(static_cast<uint32_t>(format.integer("color")));
    field->setBorder(format.flag("border"));
    applyBlending(*field, member);
    field->setHAlign(gpu::hAlignFromName(format.attribute("align")));
    field->setVAlign(gpu::VAlign::top);
    field->setPosition(box.x, box.y);
    field->setRotation(rotationOf(member));
    return field;
}

gpu::SpritePtr GpuSymbolImporter::makeNested(
    const GpuSymbolTable::RegisteredSymbol& registered) const {
    const gpu::SpritePtr container =
        registered.cl ? registered.cl.create() : std::make_shared<gpu::Sprite>();
    if (!registered.cl || registered.autoImport) {
        // The empty list means that layer names hold for the outermost symbol alone, whereas the
        // override options reach nested symbols through this same importer.
        importSymbol(*container, registered.symbolName, {});
    }
    return container;
}

double GpuSymbolImporter::length(const Xml& element, std::string_view attribute) const {
    return element.number(attribute) * manager.magnification;
}

platform::Rect GpuSymbolImporter::boxOf(const Xml& element) const {
    return {length(element, "x"), length(element, "y"), length(element, "width"),
            length(element, "height")};
}

// An unknown font or a magnification of exactly 1 gives the constant. Otherwise the size is worked
// out: 24 at 1.5 gives 36, and a font without a positive size uses its line height, so 30 at 2
// gives 60.
double GpuSymbolImporter::bitmapFontSize(std::string_view fontName) const {
    const gpu::BitmapFontPtr font = gpu::BitmapFontRegistry::i().find(fontName);
    if (!font || manager.magnification == 1) return gpu::BitmapFont::NATIVE_SIZE;
    return (font->size > 0 ? font->size : font->lineHeight) * manager.magnification;
}

}  // namespace zel
