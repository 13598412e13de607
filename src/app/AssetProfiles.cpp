/*
 * Sets up one pack manager for each resolution and passes exports on to them. The table `all`
 * drives the work: the constructor derives sizes and paths from each entry, forViewport searches
 * it, and the export methods walk it. The overloads that take ready classes wrap them in a
 * function of the profile and call the general ones, so each export ends in a single loop.
 */
#include "app/AssetProfiles.h"

#include "app/ImageOptionsGpu.h"
#include "platform/base/Text.h"
#include "platform/host/Settings.h"
#include "zel/crypto/CryptoByteArrayIntrinsicXOR32CustomSpaced.h"
#include "zel/gpu/display/util/GpuBitmapFontGenerator.h"

namespace flitwen {
namespace {

constexpr int CIPHER_HEAD_BYTES = 128;
constexpr int CIPHER_INTERVAL_WORDS = 2;

// In the order of Shape.
constexpr platform::Point DESIGN_SIZES[] = {{320, 480}, {320, 568}, {384, 512}};

std::shared_ptr<zel::CryptoByteArray> makePackCipher(std::string_view keySetting,
                                                     std::string_view addendSetting) {
    const platform::Settings& settings = platform::Settings::i();
    return std::make_shared<zel::CryptoByteArrayIntrinsicXOR32CustomSpaced>(
        settings.integer(keySetting), settings.integer(addendSetting), CIPHER_HEAD_BYTES,
        CIPHER_INTERVAL_WORDS);
}

}  // namespace

// One image cipher serves all the managers. Each profile's bound is its design size times its
// scale: a tall phone at 3 gives 320x568 times 3, so 960x1704, and that text names its folders and
// packs.
AssetProfiles::AssetProfiles(gpu::Smoothing defaultSmoothing) {
    const auto cipher = makePackCipher("ciphers.image_pack_key", "ciphers.image_pack_addend");
    for (const auto& [pm, scale, shape] : all) {
        const platform::Point design = DESIGN_SIZES[static_cast<size_t>(shape)];
        const platform::Rect bound{0, 0, design.x * scale, design.y * scale};
        const std::string size = platform::concat(bound.width, 'x', bound.height);
        // 640x1136 has symbols of its own but takes its images from 640x960, which has the same
        // scale of 2.
        const std::string imageSize = pm == &pm_640x1136 ? "640x960" : size;
        pm->init({
            .imageDirPath = "images/" + imageSize,
            .imagePackPath = "images_" + imageSize + ".qx",
            .symbolDirPath = "symbols/" + size,
            .symbolPackPath = "symbols_" + size + ".qx",
            .imageDefaultOptions = {.smoothing = defaultSmoothing, .scaleSmoothing = false},
            .imageSpecificOptions = ImageOptionsGpu::table(),
            .bound = bound,
            .defaultTouchable = false,
            .requireDeclaredMembers = true,
            .uploadAtlasOnDemand = true,
            .crypto = cipher,
            .getFontNameFromTextureFormatFunction =
                zel::GpuBitmapFontGenerator::getFontNameFromTextFormatSimple,
        });
    }
    // Done after the loop, when both managers have their profiles.
    pm_640x1136.shareImagesWith(pm_640x960);
}

// The match is exact in both dimensions. Otherwise the width alone sets the magnification: 800
// wide gives 800 / 640 = 1.25, whatever the height. The value is stored in the shared 640x960
// manager, so it remains set after the call.
zel::GpuPackManager& AssetProfiles::forViewport(double width, double height) {
    for (const Profile& profile : all) {
        if (profile.pm->profile().bound == platform::Rect{0, 0, width, height}) return *profile.pm;
    }
    pm_640x960.magnification = width / pm_640x960.profile().bound.width;
    return pm_640x960;
}

// Three classes cover six profiles, two for each shape: cl4 goes to 320x480 and 640x960. The
// function holds references to the arguments, which is enough because the export finishes before
// this returns.
void AssetProfiles::exportSmart(const zel::SymbolClass& cl4, const zel::SymbolClass& cl5,
                                const zel::SymbolClass& cliPad, const std::string& name,
                                const Names& bitmapFontFields, const Names& bitmapFontTexts) {
    const auto byShape = [&](const Profile& profile) {
        return profile.shape == Shape::phone       ? cl4
               : profile.shape == Shape::tallPhone ? cl5
                                                   : cliPad;
    };
    exportSmart(byShape, name, bitmapFontFields, bitmapFontTexts);
}

// Every profile gets the same class here; only the export scale differs.
void AssetProfiles::exportShort(const zel::SymbolClass& cl, const Names& bitmapFontFields,
                                const Names& bitmapFontTexts) {
    exportShort([&](const Profile&) { return cl; }, cl.name, bitmapFontFields, bitmapFontTexts);
}

// The class function is called once for each profile, in the order of `all`, and each manager
// exports with its own scale.
void AssetProfiles::exportSmart(const ClassForProfile& classFor, const std::string& name,
                                const Names& bitmapFontFields, const Names& bitmapFontTexts) {
    for (const Profile& profile : all) {
        profile.pm->exportSymbol(classFor(profile), name, profile.exportScale, nullptr,
                                 bitmapFontFields, bitmapFontTexts);
    }
}

// The name is registered with each manager after all the exports are done, so the symbol's own
// export runs before its registration in this call.
void AssetProfiles::exportShort(const ClassForProfile& classFor, const std::string& name,
                                const Names& bitmapFontFields, const Names& bitmapFontTexts) {
    exportSmart(classFor, name, bitmapFontFields, bitmapFontTexts);
    for (const Profile& profile : all) profile.pm->registerSymbol({name}, name);
}

// Shares the head and interval values with the image packs; only the two settings differ.
std::shared_ptr<zel::CryptoByteArray> makeSoundPackCipher() {
    return makePackCipher("ciphers.sound_pack_key", "ciphers.sound_pack_addend");
}

}  // namespace flitwen
