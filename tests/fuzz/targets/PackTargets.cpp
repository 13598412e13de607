#include "platform/host/Files.h"
#include "platform/host/Journal.h"
#include "support/ClassicArt.h"
#include "support/TestHost.h"
#include "targets/Target.h"
#include "zel/gpu/pack/GpuPackManager.h"
#include "zel/pack/QXPack.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;
using zel::GpuExportBitmapFontMode;

constexpr platform::ScreenSize SCREEN{64, 64};

std::string path(std::string_view name) {
    return Files::applicationPath(name);
}

// A small scene with one member of each kind, exported in the clear. Each input takes the place of
// one of its files; then the packs are loaded, and the scene is built, touched and drawn.
class PackTarget : public Target {
protected:
    PackTarget() { platform::Journal::i().onEntry.add({this, &PackTarget::noteError}); }

    static void exportScene(GpuExportBitmapFontMode fontMode) {
        classic::Sprite scene;
        const platform::BitmapDataPtr coin = test::picture("coin", 4, 4);
        test::addMember<classic::Bitmap>(scene, "bare", {10, 8}, coin);
        test::addPicture(scene, "turned", {40, 14}, coin, {-4, -2}).setRotationDegrees(90);
        test::addText(scene, "score", {2, 30}, "AV A", {.size = 8, .kerning = true});
        test::addText(scene, "note", {2, 40}, "Hi");

        Files::remove(path("images"));
        zel::GpuPackManager author;
        author.init(profile()).exportBitmapFontMode = fontMode;
        author.exportSymbolObject(scene, "Scene", 1, nullptr, {"score"}, {"AV "});
        author.flush();
    }

    // The exported file whose text holds `mark`.
    static std::string fileWith(std::string_view folder, std::string_view mark) {
        for (const std::string& name : Files::list(path(folder))) {
            const std::string file = path(platform::concat(folder, '/', name));
            if (Files::readText(file).find(mark) != std::string::npos) return file;
        }
        throw std::logic_error(platform::concat("nothing exported holds ", mark));
    }

    static void repack(const std::string& file, std::string_view content) {
        Files::write(file, platform::asBytes(content));
        const std::string folder = file.substr(0, file.rfind('/'));
        zel::QXPack::packDir(folder, folder + ".qx");
    }

    void loadAndShow() {
        try {
            zel::GpuPackManager game;
            game.init(profile()).loadStart();
            while (game.loadProcess()) screen.host.update(0);
            if (game.loadingError()) return;
            screen.stage().addChild(game.instantiateSymbol("Scene"));
        } catch (const zel::GpuPackError&) {
            return;
        }
        screen.host.pointerDown({12, 10});
        screen.host.pointerUp({12, 10});
        screen.host.draw();
        screen.stage().removeChildren();
        require(error.empty(), platform::concat("no error reaches the frame loop: ", error));
    }

private:
    static zel::GpuPackProfile profile() {
        return {.imageDirPath = "images",
                .imagePackPath = "images.qx",
                .symbolDirPath = "symbols",
                .symbolPackPath = "symbols.qx",
                .defaultTouchable = true,
                .uploadAtlasOnDemand = true};
    }

    void noteError(const platform::Journal::Entry& entry) {
        if (entry.kind == "error") error = entry.fields.at("message").asText();
    }

    test::TestHost screen{SCREEN};
    std::string error;
};

// The input is a whole pack, tried in the place of each of the two.
class ContainerTarget final : public PackTarget {
public:
    ContainerTarget() {
        exportScene(GpuExportBitmapFontMode::SERIALIZED_BITMAP_FONT);
        for (const char* name : PACKS) soundPacks.push_back(Files::readText(path(name)));
    }

    Inputs seeds() override { return soundPacks; }

    void read(std::string_view input) override {
        for (size_t i = 0; i < std::size(PACKS); ++i) {
            Files::write(path(PACKS[i]), platform::asBytes(input));
            loadAndShow();
            Files::write(path(PACKS[i]), platform::asBytes(soundPacks[i]));
        }
    }

private:
    static constexpr const char* PACKS[] = {"images.qx", "symbols.qx"};
    Inputs soundPacks;
};

// The input is one XML description.
class DescriptionTarget final : public PackTarget {
public:
    DescriptionTarget(std::string_view folder, std::string_view mark) {
        exportScene(GpuExportBitmapFontMode::SERIALIZED_BITMAP_FONT);
        file = fileWith(folder, mark);
        original = Files::readText(file);
    }

    Inputs seeds() override { return {original}; }

    void read(std::string_view input) override {
        repack(file, input);
        loadAndShow();
    }

private:
    std::string file;
    std::string original;
};

// The input is a font's description: XML if it starts like it, and otherwise the serialised form.
class FontTarget final : public PackTarget {
public:
    FontTarget() {
        exportScene(GpuExportBitmapFontMode::REGULAR_XML);
        xmlFile = fileWith("images", "<font");
        originals.push_back(Files::readText(xmlFile));
        exportScene(GpuExportBitmapFontMode::SERIALIZED_BITMAP_FONT);
        serialisedFile = xmlFile.substr(0, xmlFile.rfind('.')) + ".fby";
        originals.push_back(Files::readText(serialisedFile));
    }

    Inputs seeds() override { return originals; }

    void read(std::string_view input) override {
        Files::remove(xmlFile);
        repack(input.starts_with('<') ? xmlFile : serialisedFile, input);
        loadAndShow();
    }

private:
    std::string xmlFile;
    std::string serialisedFile;
    Inputs originals;
};

}  // namespace

std::unique_ptr<Target> makePackTarget() {
    return std::make_unique<ContainerTarget>();
}

std::unique_ptr<Target> makeSymbolTarget() {
    return std::make_unique<DescriptionTarget>("symbols", "<childs");
}

std::unique_ptr<Target> makeAtlasTarget() {
    return std::make_unique<DescriptionTarget>("images", "<TextureAtlas");
}

std::unique_ptr<Target> makeFontTarget() {
    return std::make_unique<FontTarget>();
}

}  // namespace fuzz
