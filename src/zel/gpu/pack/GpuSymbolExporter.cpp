/*
 * Turns a classic container into an XML description, member by member, and records it both as a
 * file and as an entry of the symbol table. The container is scaled in place first, so that what
 * is measured afterwards has its exported size. Pictures and bitmap fonts go to the manager, and
 * the description carries just their names and places. A member registered as a symbol starts an
 * export of its own while its parent is still being described, so the nested symbol is recorded
 * before the one that holds it.
 */
#include "zel/gpu/pack/GpuSymbolExporter.h"

#include "platform/base/Log.h"
#include "platform/classic/Bitmap.h"
#include "platform/host/Files.h"
#include "zel/displays/DisplayUtil.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace zel {
namespace {

using platform::Xml;

Xml& setPosition(Xml& element, double x, double y) {
    return element.set("x", x).set("y", y);
}

Xml& setSize(Xml& element, platform::Point size) {
    return element.set("width", size.x).set("height", size.y);
}

void setBlending(Xml& member, const classic::DisplayObject& child) {
    member.set("alpha", child.alpha()).set("blendMode", platform::blendModeName(child.blendMode()));
}

void addBox(Xml& parent, const std::string& name, const platform::Rect& box) {
    setSize(setPosition(parent.add(name), box.x, box.y), {box.width, box.height});
}

// A missing grid leaves no element at all; its presence is what makes an import slice the symbol's
// picture.
void addGrid(Xml& element, const classic::DisplayObject& object) {
    if (object.scale9Grid()) addBox(element, "scale9Grid", *object.scale9Grid());
}

// Accepts a bitmap itself or a sprite whose first child is one; further children are ignored. An
// empty sprite is not unwrapped, fails the cast and throws, as does a bitmap without data.
const classic::Bitmap& pictureOf(const classic::DisplayObject& child) {
    const auto* container = dynamic_cast<const classic::Sprite*>(&child);
    const bool wrapped = container && container->numChildren() > 0;
    const auto* picture =
        dynamic_cast<const classic::Bitmap*>(wrapped ? container->getChildAt(0).get() : &child);
    if (!picture || !picture->bitmapData()) {
        throw std::runtime_error("member \"" + child.name() + "\" holds no picture");
    }
    return *picture;
}

}  // namespace

// The manager, the table and the options are borrowed, so they have to outlive the exporter; the
// font lists are its own.
GpuSymbolExporter::GpuSymbolExporter(GpuPackManager& packManager, GpuSymbolTable& symbolTable,
                                     const GpuImageSpecificOptions* overrideOption,
                                     std::vector<std::string> bitmapFontFieldNames,
                                     std::vector<std::string> bitmapFontTexts)
    : manager(packManager),
      symbols(symbolTable),
      options(overrideOption),
      fontFieldNames(std::move(bitmapFontFieldNames)),
      fontTexts(std::move(bitmapFontTexts)) {}

void GpuSymbolExporter::exportSymbolObject(classic::Sprite& container, const std::string& name,
                                           double scale) {
    // This check comes before the scaling, so a container whose name is already known keeps its
    // children as they are.
    if (symbols.dictSymbols.contains(name)) return;
    DisplayUtil::dcSimpleScaleChilds(container, scale, manager.profile().bound);

    // In its own coordinates: a nested symbol's own scale has just been passed on to its children.
    const platform::Rect content = container.boundsIn(container);
    Xml symbol("Symbol");
    setSize(symbol.set("name", name), {content.width, content.height});
    Xml& members = symbol.add("childs");
    for (const auto& child : container.children()) members.add(describeMember(*child));
    addGrid(symbol, container);
    updateXML(name, std::move(symbol));
}

// Symbols and fonts go to different folders but into one table, so they share one set of names
// there.
void GpuSymbolExporter::updateXML(const std::string& name, Xml symbol) {
    record(manager.profile().symbolDirFile(), name, std::move(symbol));
}

void GpuSymbolExporter::updateFontXML(const std::string& name, Xml font) {
    record(manager.profile().imageDirFile(), name, std::move(font));
}

Xml GpuSymbolExporter::describeMember(classic::DisplayObject& child) {
    Xml member("child");
    member.set("name", child.name());
    // Goes by class name, before the casts: a plain "Sprite" counts as the wrapper of a picture,
    // and just sprites of other class names get as far as describeContainer. A child of none of
    // the three kinds is left with its name alone.
    if (isPictureType(child.className)) {
        describePicture(member, child);
    } else if (const auto* field = dynamic_cast<const classic::TextField*>(&child)) {
        describeText(member, *field);
    } else if (auto* container = dynamic_cast<classic::Sprite*>(&child)) {
        describeContainer(member, *container);
    }
    return member;
}

void GpuSymbolExporter::describePicture(Xml& member, const classic::DisplayObject& child) {
    const classic::Bitmap& picture = pictureOf(child);
    manager.updateImage(child, picture.bitmapData(), options);

    const platform::Point size = child.unrotatedSize();
    member.set("image", picture.bitmapData()->className).set("type", child.className);
    setPosition(setSize(member, size), child.x(), child.y());
    setBlending(member, child);
    member.set("rotation", child.rotationDegrees());

    const platform::Point inner = picture.unrotatedSize();
    // "image" is used twice: the attribute names the bitmap, while this element holds the bitmap's
    // box inside the child. For a bare bitmap both boxes are the same.
    addBox(member, "image", {picture.x(), picture.y(), inner.x, inner.y});
    addGrid(member, child);
}

void GpuSymbolExporter::describeText(Xml& member, const classic::TextField& field) {
    const classic::TextFormat& format = field.textFormat();
    member.set("type", "TextField").set("rotation", field.rotationDegrees());
    setPosition(setSize(member, {field.width(), field.height()}), field.x(), field.y());
    setBlending(member, field);

    Xml& text = member.add("textField");
    // The attribute is written just for fields that get a bitmap font, and an import chooses
    // between bitmap and device font by its presence.
    if (const std::string* glyphs = glyphsFor(field)) {
        text.set("bitmapFont", manager.exportBitmapFont(format, *glyphs));
    }
    text.set("text", field.text())
        .set("bold", format.bold)
        .set("color", format.color)
        .set("font", format.font)
        .set("size", format.sizeOrDefault())
        .set("underline", format.underline)
        .set("italic", format.italic)
        .set("kerning", format.kerning)
        .set("letterSpacing", format.letterSpacing)
        .set("wordWrap", field.wordWrap())
        .set("multiline", field.multiline)
        .set("align", classic::textAlignName(format.align));
}

// A registered class wins over a registered symbol of the same name. For a class, just the place
// and look are written, since an import creates the instance; for a symbol, the content is
// exported as well.
void GpuSymbolExporter::describeContainer(Xml& member, classic::Sprite& container) {
    const bool isClass = symbols.findClass(container.className) != nullptr;
    const auto* nested = isClass ? nullptr : symbols.findSymbol(container.className);
    if (!isClass && !nested) {
        return platform::log("[GpuSymbolExporter::describeContainer] not registered: ",
                             container.className);
    }

    member.set("type", container.className);
    if (isClass) member.set("registeredClass", true);
    member.set("rotation", container.rotationDegrees());
    // Measured before the nested export below rescales the container's children.
    setSize(setPosition(member, container.x(), container.y()), container.unrotatedSize());
    setBlending(member, container);

    if (!nested) return;
    // A symbol has one scale, so uneven scaling is averaged: 1.5 across and 0.5 down give 1.
    const double scale = (container.scaleX() + container.scaleY()) / 2;
    // The image options are handed on, but no font field names, so text fields inside the nested
    // symbol get no bitmap font.
    GpuSymbolExporter(manager, symbols, options)
        .exportSymbolObject(container, nested->symbolName, scale);
}

// The characters of the field's bitmap font; null when it is to have none.
const std::string* GpuSymbolExporter::glyphsFor(const classic::TextField& field) const {
    if (fontFieldNames.empty()) return nullptr;
    // The marker counts in first place alone; anywhere else it is compared like a field name.
    if (fontFieldNames.front() == GpuPackManager::GENERATE_BITMAPFONTS_FOR_ALL_TEXTFIELDS) {
        return &fontTexts.at(0);
    }
    const auto found = std::ranges::find(fontFieldNames, field.name());
    if (found == fontFieldNames.end()) return nullptr;
    const auto index = static_cast<size_t>(found - fontFieldNames.begin());
    // A field beyond the end of the texts falls back to the first one. With the names "title" and
    // "score" and the single text "ABC", "score" has index 1, which is not below 1, so it gets
    // "ABC". An empty list of texts makes `at` throw.
    return &fontTexts.at(index < fontTexts.size() ? index : 0);
}

// The text is produced before the description is moved into the table. An entry of the same name
// is replaced, as the check for known names is made in exportSymbolObject and not here.
void GpuSymbolExporter::record(const std::string& folder, const std::string& name,
                               Xml description) {
    platform::Files::write(platform::concat(folder, '/', name, ".xml"),
                           platform::asBytes(description.toString()));
    symbols.dictSymbols[name] = std::move(description);
}

}  // namespace zel
