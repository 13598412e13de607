#pragma once

#include <array>
#include <functional>
#include <memory>

#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {

// The asset pack managers of the six screen resolutions. The game loads one of them; the bake
// exports every symbol to all of them.
class AssetProfiles {
public:
    using Names = zel::GpuPackManager::Names;

    // The three shapes that a screen is laid out in: 320x480, 320x568 and 384x512.
    enum class Shape { phone, tallPhone, tablet };

    struct Profile {
        zel::GpuPackManager* pm;
        double exportScale;
        Shape shape;
    };

    explicit AssetProfiles(gpu::Smoothing defaultSmoothing = gpu::Smoothing::none);

    // A viewport without packs of its own gets those of 640x960, magnified to fill it.
    zel::GpuPackManager& forViewport(double width, double height);

    // Exports a screen, each profile taking the layout of its shape. The last two arguments are
    // those of GpuPackManager::exportSymbol.
    void exportSmart(const zel::SymbolClass& cl4, const zel::SymbolClass& cl5,
                     const zel::SymbolClass& cliPad, const std::string& name,
                     const Names& bitmapFontFields = {}, const Names& bitmapFontTexts = {});
    // Exports a symbol that has one shape, under its class's name. Later exports refer to it
    // wherever they hold an instance of the class.
    void exportShort(const zel::SymbolClass& cl, const Names& bitmapFontFields = {},
                     const Names& bitmapFontTexts = {});

    // The class that a profile exports a symbol from.
    using ClassForProfile = std::function<zel::SymbolClass(const Profile&)>;
    // The same two, with a class made for each profile, so that a picture can be drawn for the
    // profile's scale.
    void exportSmart(const ClassForProfile& classFor, const std::string& name,
                     const Names& bitmapFontFields = {}, const Names& bitmapFontTexts = {});
    void exportShort(const ClassForProfile& classFor, const std::string& name,
                     const Names& bitmapFontFields = {}, const Names& bitmapFontTexts = {});

    zel::GpuPackManager pm_320x480;
    zel::GpuPackManager pm_640x960;
    zel::GpuPackManager pm_640x1136;
    zel::GpuPackManager pm_960x1704;
    zel::GpuPackManager pm_768x1024;
    zel::GpuPackManager pm_1536x2048;

    const std::array<Profile, 6> all = {{
        {&pm_320x480, 1, Shape::phone},
        {&pm_640x960, 2, Shape::phone},
        {&pm_640x1136, 2, Shape::tallPhone},
        {&pm_960x1704, 3, Shape::tallPhone},
        {&pm_768x1024, 2, Shape::tablet},
        {&pm_1536x2048, 4, Shape::tablet},
    }};
};

// The sound pack has a key of its own.
std::shared_ptr<zel::CryptoByteArray> makeSoundPackCipher();

}  // namespace flitwen
