/*
 * Loads the pictures, faces and layouts up front, then writes the fonts, the loose pictures and
 * the packs from them. Each layout becomes a symbol in the asset profiles, with its painted fonts
 * supplied beforehand; flushing the profiles comes last, once they hold every layout. An error in
 * a layout's export is rethrown with the name of its file.
 */
#include "bake/pack/ArtPacks.h"

#include <algorithm>

#include "app/AssetProfiles.h"
#include "bake/font/TrueType.h"
#include "bake/pack/PaintedFont.h"
#include "bake/pack/Symbol.h"
#include "bake/source/SourceError.h"
#include "bake/source/SourceFiles.h"
#include "platform/classic/Fonts.h"
#include "platform/host/Files.h"

namespace bake {
namespace {

namespace Files = platform::Files;
using flitwen::AssetProfiles;

constexpr std::string_view ICON = "icon";
constexpr std::string_view STAND_IN_PREFIX = "standin_";

std::vector<LayoutFile> loadLayouts(const std::filesystem::path& folder, const Artwork& artwork) {
    std::vector<LayoutFile> layouts;
    for (const auto& file : filesBelow(folder, ".toml")) {
        layouts.push_back(LayoutFile::load(file, artwork));
    }
    return layouts;
}

// The export generates only the bitmap fonts whose names it does not know yet.
void supplyPaintedFonts(const AssetProfiles::Profile& profile, const Layout& layout) {
    // A reference to the exporter's own list, so that what is added here is seen by the export.
    auto& fonts = profile.pm->exportBitmapFontAssets();
    for (const Member& member : layout) {
        const auto* text = std::get_if<Text>(&member.content);
        if (!text || !text->face->painted) continue;
        // The font is made at its exported size: a text of size 10 at an export scale of 2 needs
        // size 20.
        const int size = platform::toInt(text->size * profile.exportScale);
        const std::string name = profile.pm->profile().getFontNameFromTextureFormatFunction(
            {.font = text->face->name, .size = size});
        // Fields that share a face and size also share a font name, so the font is built once.
        if (std::ranges::find(fonts, name, &zel::GpuBitmapFontAsset::fontName) == fonts.end()) {
            fonts.push_back(buildPaintedFont(*text->face, size, name));
        }
    }
}

enum class Shapes { one, three };

void exportLayout(AssetProfiles& profiles, const LayoutFile& source, Shapes shapes) try {
    const std::string name = source.symbolName();
    // Has to be asked before this layout is exported under the name itself.
    if (profiles.pm_320x480.hasSymbol(name))
        throw std::runtime_error("another layout has its name");
    // The painted fonts must be listed before the export, or it would generate its own under their
    // names.
    for (const auto& profile : profiles.all) supplyPaintedFonts(profile, source.on(profile.shape));

    // With Shapes::one each profile gets the phone layout, though still at its own export scale.
    const auto symbol = [&](const AssetProfiles::Profile& profile) {
        const Shape shape = shapes == Shapes::one ? Shape::phone : profile.shape;
        return symbolClassOf(name, source.on(shape), profile.exportScale);
    };
    // Field names and alphabets come from the phone layout whichever shapes are exported.
    const BitmapTexts texts(source.on(Shape::phone));
    if (shapes == Shapes::one) {
        profiles.exportShort(symbol, name, texts.fieldNames, texts.alphabets);
    } else {
        profiles.exportSmart(symbol, name, texts.fieldNames, texts.alphabets);
    }
} catch (const std::exception& error) {
    throw SourceError(source.file, error.what());
}

}  // namespace

// The members are initialised in the order of their declaration, so the artwork exists before the
// layouts that point into it.
ArtPacks::ArtPacks(const std::filesystem::path& assets)
    : artwork(assets / "art"),
      screens(loadLayouts(assets / "layouts/screens", artwork)),
      items(loadLayouts(assets / "layouts/items", artwork)) {
    // writeLoosePictures() only picks from what is there and would pass over a missing icon in
    // silence.
    if (!artwork.library().find(std::string(ICON))) {
        throw SourceError(assets / "art",
                          platform::concat("there is no picture \"", ICON, ".png\""));
    }
}

// The fonts go first, because writeFonts() registers the folder that exportPacks() draws from.
void ArtPacks::write() const {
    writeFonts();
    writeLoosePictures();
    exportPacks();
}

void ArtPacks::writeFonts() const {
    for (const FontFace& face : artwork.faces()) {
        // Painted faces get no TrueType file; supplyPaintedFonts() hands them over as bitmaps.
        if (face.painted) continue;
        Files::write(Files::applicationPath("fonts/" + face.fileStem + ".ttf"),
                     buildTrueType(face));
    }
    // The export draws its bitmap fonts with them.
    classic::registerFontFolder(Files::applicationPath("fonts"));
}

void ArtPacks::writeLoosePictures() const {
    for (const auto& [name, picture] : artwork.library().pictures()) {
        const bool isStandIn = name.starts_with(STAND_IN_PREFIX);
        // The icon goes to "icon.png", and a picture named "standin_a" to
        // "standins/standin_a.png".
        if (!isStandIn && name != ICON) continue;
        Files::write(Files::applicationPath((isStandIn ? "standins/" : "") + name + ".png"),
                     Files::read(picture.file));
    }
}

void ArtPacks::exportPacks() const {
    AssetProfiles profiles;
    for (const LayoutFile& item : items) exportLayout(profiles, item, Shapes::one);
    for (const LayoutFile& screen : screens) exportLayout(profiles, screen, Shapes::three);
    // The folders removed below are what the packs are made from, so they must stay until each
    // profile is flushed.
    for (const auto& profile : profiles.all) profile.pm->flush();

    // The loose pages and descriptions that the packs were made from.
    Files::remove(Files::applicationPath("images"));
    Files::remove(Files::applicationPath("symbols"));
}

}  // namespace bake
