#include "platform/host/Clock.h"
#include "platform/host/Files.h"
#include "platform/host/Journal.h"
#include "support/ClassicArt.h"
#include "support/TestHost.h"
#include "targets/PackBytes.h"
#include "targets/Target.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;
using zel::GpuExportBitmapFontMode;

constexpr platform::ScreenSize SCREEN{64, 64};

std::string path(std::string_view name) {
    return Files::applicationPath(name);
}

// A small scene with one member of each kind, exported in the clear. Each input takes the place of
// one of its files; then the packs are loaded, and the scene is built, touched and drawn. The pages
// are decoded as the game decodes them under a virtual clock: on the frame thread.
class PackTarget : public Target {
protected:
    PackTarget() {
        platform::Clock::i().useVirtualTime(test::TestRun::CALENDAR_START);
        platform::Journal::i().onEntry.add({this, &PackTarget::noteError});
    }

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

    // The stored path of the exported file whose text holds `mark`.
    static std::string entryWith(const PackEntries& entries, std::string_view mark) {
        for (const auto& [stored, body] : entries) {
            if (platform::asText(body).find(mark) != std::string::npos) return stored;
        }
        throw std::logic_error(platform::concat("nothing exported holds ", mark));
    }

    // Writes the pack of `folder` with that entry's body replaced.
    static void repack(std::string_view folder, PackEntries entries, const std::string& stored,
                       std::string_view content) {
        entries[stored] = platform::toBytes(platform::asBytes(content));
        Files::write(path(platform::concat(folder, ".qx")), packOf(entries));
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
    DescriptionTarget(std::string_view packFolder, std::string_view mark) : folder(packFolder) {
        exportScene(GpuExportBitmapFontMode::SERIALIZED_BITMAP_FONT);
        entries = entriesOf(path(platform::concat(folder, ".qx")));
        stored = entryWith(entries, mark);
    }

    Inputs seeds() override { return {std::string(platform::asText(entries.at(stored)))}; }

    void read(std::string_view input) override {
        repack(folder, entries, stored, input);
        loadAndShow();
    }

private:
    std::string folder;
    PackEntries entries;
    std::string stored;
};

// The input is a font's description: XML if it starts like it, and otherwise the serialised form.
class FontTarget final : public PackTarget {
public:
    FontTarget() {
        exportScene(GpuExportBitmapFontMode::REGULAR_XML);
        const PackEntries withXml = entriesOf(path("images.qx"));
        xmlEntry = entryWith(withXml, "<font");
        originals.emplace_back(platform::asText(withXml.at(xmlEntry)));
        exportScene(GpuExportBitmapFontMode::SERIALIZED_BITMAP_FONT);
        entries = entriesOf(path("images.qx"));
        serialisedEntry = xmlEntry.substr(0, xmlEntry.rfind('.')) + ".fby";
        originals.emplace_back(platform::asText(entries.at(serialisedEntry)));
    }

    Inputs seeds() override { return originals; }

    // An XML description goes beside the serialised one.
    void read(std::string_view input) override {
        repack("images", entries, input.starts_with('<') ? xmlEntry : serialisedEntry, input);
        loadAndShow();
    }

private:
    PackEntries entries;
    std::string xmlEntry;
    std::string serialisedEntry;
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
