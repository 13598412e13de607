/*
 * Joins loading, importing and exporting of packs under one profile. Importing builds display
 * objects from the symbol table and gets its pictures through getTexture. Exporting gathers
 * pictures and fonts in the image exporter, and flush then writes and packs them, so it has to
 * follow the last export. The loader's events are passed on with the manager as their argument.
 */
#include "zel/gpu/pack/GpuPackManager.h"

#include "platform/host/Files.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/gpu/pack/GpuImageExporter.h"
#include "zel/gpu/pack/GpuSymbolExporter.h"
#include "zel/gpu/pack/GpuSymbolImporter.h"
#include "zel/pack/QXPack.h"

namespace zel {
namespace {

// Creates the folder if needed, then packs it into one file with the given hook.
void packFolder(const std::string& folder, const std::string& packFile, const QXPackHook& encrypt) {
    // An export that put nothing into a folder still gets its pack.
    platform::Files::createFolder(folder);
    QXPack::packDir(folder, packFile, encrypt);
}

}  // namespace

GpuPackManager::GpuPackManager() : imageExporter(std::make_shared<GpuImageExporter>()) {
    // Both handlers hold the address of this manager, so it must not be moved while the loader can
    // still send events.
    loader.onProgress.add({this, [this] { onLoadingProgress.dispatch(*this); }});
    loader.onComplete.add({this, [this] { onLoadingComplete.dispatch(*this); }});
}

GpuPackManager& GpuPackManager::init(GpuPackProfile packProfile) {
    profile_ = std::move(packProfile);
    // Makes the next loadSymbols read the symbol pack of the new profile instead of returning
    // early.
    loader.symbolLoaded = false;
    return *this;
}

// Looks for the full region name, so prefix "ui_", name "coin" and postfix "_big" ask for
// "ui_coin_big". Loaded textures come first, then the pictures exported in this run.
gpu::TexturePtr GpuPackManager::getTexture(std::string_view name, std::string_view prefix,
                                           std::string_view postfix) {
    const std::string regionName = platform::concat(prefix, name, postfix);
    if (gpu::TexturePtr texture = textures.find(regionName)) return texture;

    // Lets a symbol be shown right after its export, before flush has written a pack.
    const auto exported = imageExporter->dictImages.find(regionName);
    if (exported == imageExporter->dictImages.end()) {
        // Either pack may be the damaged one.
        throw GpuPackError(profile_.imagePackFile(),
                           platform::concat("it has no picture \"", regionName, "\" for ",
                                            profile_.symbolPackFile()));
    }
    // This texture is not added to the table, so another call for the same name comes through here
    // again.
    const gpu::TexturePtr texture = gpu::Texture::fromBitmapData(exported->second);
    texture->name = regionName;
    return texture;
}

// Fills the given sprite from the named symbol. Errors about a member's type are turned into a
// pack error that names the symbol and its pack file.
void GpuPackManager::importSymbol(gpu::Sprite& ref, std::string_view name,
                                  const Names& memberNamesToImportAsLayer,
                                  const GpuImageSpecificOptions* overrideOption) {
    const auto misfit = [&](std::string_view problem) {
        return GpuPackError(profile_.symbolPackFile(),
                            platform::concat("in symbol \"", name, "\", ", problem));
    };
    try {
        GpuSymbolImporter(*this, symbols, overrideOption)
            .importSymbol(ref, name, memberNamesToImportAsLayer);
    } catch (const platform::MemberTypeError& error) {
        throw misfit(error.what());
    }
    // Checked after the import, when the members have been filled. Just the first empty member is
    // reported, and the sprite keeps what was imported so far.
    if (const auto empty = ref.firstEmptyMember(); empty && profile_.requireDeclaredMembers) {
        throw misfit(platform::concat("member \"", *empty, "\" is missing"));
    }
}

// Appends without looking for an earlier entry of the same class.
void GpuPackManager::registerClass(GpuClass cl, GpuClass instantiateAndImportClass) {
    symbols.registeredClass.push_back({std::move(cl), std::move(instantiateAndImportClass)});
}

// Lets several classes share one symbol. Registering a class name again replaces its earlier
// entry.
void GpuPackManager::registerSymbol(const Names& classNames, const std::string& symbolName,
                                    const GpuClass& cl, bool autoImport) {
    for (const std::string& className : classNames) {
        symbols.registeredSymbols[className] = {symbolName, cl, autoImport};
    }
}

void GpuPackManager::exportSymbol(const SymbolClass& cl, const std::string& name, double scale,
                                  const GpuImageSpecificOptions* overrideOption,
                                  const Names& generateBitmapFontTextFieldNames,
                                  const Names& generateBitmapFontTexts) {
    exportSymbolObject(*cl.create(), name, scale, overrideOption, generateBitmapFontTextFieldNames,
                       generateBitmapFontTexts);
}

void GpuPackManager::exportSymbolObject(classic::Sprite& container, const std::string& name,
                                        double scale, const GpuImageSpecificOptions* overrideOption,
                                        const Names& generateBitmapFontTextFieldNames,
                                        const Names& generateBitmapFontTexts) {
    // The exporter lives for this one call, so the override and the font lists do not carry over
    // to the next symbol, while the symbol table passed to it does.
    GpuSymbolExporter(*this, symbols, overrideOption, generateBitmapFontTextFieldNames,
                      generateBitmapFontTexts)
        .exportSymbolObject(container, name, scale);
}

void GpuPackManager::updateImage(const platform::DisplayState& child,
                                 const platform::BitmapDataPtr& bitmap,
                                 const GpuImageSpecificOptions* overrideOption,
                                 std::string_view overrideName) {
    // The image exporter may serve several managers, so each call hands over the profile whose
    // options and names apply.
    imageExporter->updateImage(profile_, child, bitmap, overrideOption, overrideName);
}

std::optional<std::string> GpuPackManager::getImageName(const platform::BitmapData& bitmap) const {
    return imageExporter->getImageName(bitmap);
}

std::string GpuPackManager::exportBitmapFont(const classic::TextFormat& format,
                                             std::string_view text) {
    return imageExporter->exportBitmapFont(profile_, format, text);
}

// Gives access to the live list: changes to it reach the next flush. A later exportBitmapFont may
// grow the list, so references to its elements must not be kept across that call.
std::vector<GpuBitmapFontAsset>& GpuPackManager::exportBitmapFontAssets() {
    return imageExporter->exportBitmapFontAssets;
}

// The pages are written first because the image folder is packed from what lies in it; packing
// earlier would miss them. The exporter is not emptied, so a second flush writes its pictures and
// fonts again, including those that other managers put into a shared exporter.
void GpuPackManager::flush() {
    imageExporter->writeAtlases(profile_);
    imageExporter->writeFonts(profile_, exportBitmapFontMode);
    // The loader decrypts with the same profile setting, so a pack has to be read with the crypto
    // it was written with.
    const QXPackHook encrypt = packHook(profile_.crypto, &CryptoByteArray::encrypt);
    packFolder(profile_.imageDirFile(), profile_.imagePackFile(), encrypt);
    packFolder(profile_.symbolDirFile(), profile_.symbolPackFile(), encrypt);
}

}  // namespace zel
