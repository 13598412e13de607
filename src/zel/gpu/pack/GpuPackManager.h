#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/Sprite.h"
#include "zel/gpu/display/util/GpuExportBitmapFontMode.h"
#include "zel/gpu/pack/GpuPackLoader.h"
#include "zel/gpu/pack/GpuPackProfile.h"
#include "zel/gpu/pack/GpuSymbolTable.h"
#include "zel/gpu/pack/GpuTextureTable.h"
#include "zel/signal/Signal.h"

namespace zel {

class GpuImageExporter;
struct GpuBitmapFontAsset;

// The art of one screen resolution. It loads that resolution's symbol pack and image pack and
// builds screens from them; at build time, it is also what writes the two packs.
class GpuPackManager : public virtual platform::Trackable {
public:
    using Names = std::vector<std::string>;

    // As the first of an export's field names: every text field gets a bitmap font.
    static constexpr const char* GENERATE_BITMAPFONTS_FOR_ALL_TEXTFIELDS = "**all**";

    GpuPackManager();

    // Touches no file.
    GpuPackManager& init(GpuPackProfile packProfile);
    const GpuPackProfile& profile() const { return profile_; }

    // Loading. A pack that cannot be read throws GpuPackError from these three, and the loading
    // stops. A missing pack or a damaged page lets it finish, and shows in `loadingError`.

    // Reads the symbols at once. With `autoUpdate`, every frame calls `loadProcess` until the end.
    void loadStart(bool autoUpdate = false, int stepsByteArrays = 10, int stepsImages = 2) {
        loader.loadStart(autoUpdate, stepsByteArrays, stepsImages);
    }
    void loadSymbols() { loader.loadSymbols(); }
    // One frame's share of the work; true while there is more.
    bool loadProcess() { return loader.loadProcess(); }

    const std::optional<GpuPackError>& loadingError() const { return loader.error; }
    bool symbolLoaded() const { return loader.symbolLoaded; }
    const std::vector<std::shared_ptr<GpuAtlasItem>>& images() const { return loader.images; }

    Signal<GpuPackManager&> onLoadingProgress;
    Signal<GpuPackManager&> onLoadingComplete;

    // Import. A symbol or a picture that the packs lack throws GpuPackError.

    gpu::TexturePtr getTexture(std::string_view name, std::string_view prefix = {},
                               std::string_view postfix = {});
    bool hasSymbol(std::string_view name) const { return symbols.dictSymbols.contains(name); }

    // Adds the symbol's members on top of `ref`, and stores each in the field of its name.
    // `overrideOption` takes the place of every picture's own options. Throws GpuPackError for a
    // symbol that is missing or does not fit `ref`.
    void importSymbol(gpu::Sprite& ref, std::string_view name,
                      const Names& memberNamesToImportAsLayer = {},
                      const GpuImageSpecificOptions* overrideOption = nullptr);

    template <class Container = gpu::Sprite>
    std::shared_ptr<Container> instantiateSymbol(
        std::string_view name, const Names& memberNamesToImportAsLayer = {},
        const GpuImageSpecificOptions* overrideOption = nullptr) {
        const auto container = std::make_shared<Container>();
        importSymbol(*container, name, memberNamesToImportAsLayer, overrideOption);
        return container;
    }

    // See GpuSymbolTable. Both bear on imports and on exports.
    void registerClass(GpuClass cl, GpuClass instantiateAndImportClass = {});
    void registerSymbol(const Names& classNames, const std::string& symbolName,
                        const GpuClass& cl = {}, bool autoImport = false);

    // Imports multiply every position and size by this, for a viewport larger than the profile's.
    double magnification = 1;

    // Export. A symbol's description is written at once; pictures and fonts wait for `flush`.

    // Does nothing for a name that is known already. The named text fields get a bitmap font, of
    // the characters at the same index of `generateBitmapFontTexts`, or else of its first entry.
    void exportSymbol(const SymbolClass& cl, const std::string& name, double scale,
                      const GpuImageSpecificOptions* overrideOption = nullptr,
                      const Names& generateBitmapFontTextFieldNames = {},
                      const Names& generateBitmapFontTexts = {});
    // The same for an instance, whose children it scales in place.
    void exportSymbolObject(classic::Sprite& container, const std::string& name, double scale,
                            const GpuImageSpecificOptions* overrideOption = nullptr,
                            const Names& generateBitmapFontTextFieldNames = {},
                            const Names& generateBitmapFontTexts = {});

    // Keeps the bitmap, resampled for the size that `child` shows it at, under its class name.
    void updateImage(const platform::DisplayState& child, const platform::BitmapDataPtr& bitmap,
                     const GpuImageSpecificOptions* overrideOption,
                     std::string_view overrideName = {});
    std::optional<std::string> getImageName(const platform::BitmapData& bitmap) const;
    // The name of the format's bitmap font. The first request for a name fixes its characters.
    std::string exportBitmapFont(const classic::TextFormat& format, std::string_view text);
    std::vector<GpuBitmapFontAsset>& exportBitmapFontAssets();

    // For two profiles with one image pack, before this one exports anything: both collect their
    // pictures and fonts together, so the later `flush` leaves a pack that serves both.
    void shareImagesWith(const GpuPackManager& other) { imageExporter = other.imageExporter; }

    // Writes the pages, then packs all that lies in the two folders, older files included.
    void flush();

    GpuExportBitmapFontMode exportBitmapFontMode = GpuExportBitmapFontMode::SERIALIZED_BITMAP_FONT;

private:
    GpuPackProfile profile_;
    GpuSymbolTable symbols;
    GpuTextureTable textures;
    GpuPackLoader loader{profile_, symbols, textures};
    std::shared_ptr<GpuImageExporter> imageExporter;
};

}  // namespace zel
