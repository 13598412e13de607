#include <filesystem>
#include <functional>

#include "app/AssetProfiles.h"
#include "app/G.h"
#include "app/Main_Gpu.h"
#include "drive/Flitwen.h"
#include "drive/TestDevice.h"
#include "fw/catalogue/BirdListGpu.h"
#include "fw/catalogue/NestListGpu.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/menus/StateMoresGpu.h"
#include "fw/menus/StatePauseGpu.h"
#include "fw/play/StateGameGpu.h"
#include "fw/popups/StateCannotPurchaseGpu.h"
#include "fw/popups/StateDialogDoubleCoinGpu.h"
#include "fw/popups/StateDialogGpu.h"
#include "fw/popups/StateGetGpu.h"
#include "fw/popups/StateKeyboardGpu.h"
#include "fw/popups/StatePurchasingGpu.h"
#include "fw/scores/StateGameOverGpu.h"
#include "fw/shop/StateShopGpu.h"
#include "platform/codec/Picture.h"
#include "platform/codec/Xml.h"
#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"
#include "platform/host/Journal.h"
#include "support/Paths.h"
#include "support/TestRun.h"
#include "targets/PackBytes.h"
#include "targets/Target.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;
using flitwen::G;

constexpr size_t IMAGES = 0;
constexpr size_t SYMBOLS = 1;
constexpr size_t SERIALISED_FONT_MARK_BYTES = 4;

// Every screen and catalogue that the game builds from the symbol pack, as the game makes them.
const std::vector<std::function<gpu::DisplayObjectPtr()>>& screenMakers() {
    using namespace flitwen;
    static const std::vector<std::function<gpu::DisplayObjectPtr()>> MAKERS = {
        [] { return std::make_shared<StateGameGpu>(); },
        [] { return std::make_shared<StateMainGpu>(); },
        [] { return std::make_shared<StateGameOverGpu>(); },
        [] { return std::make_shared<StatePauseGpu>(); },
        [] { return std::make_shared<StateShopGpu>(); },
        [] { return std::make_shared<StateMoresGpu>(); },
        [] { return std::make_shared<StateDialogDoubleCoinGpu>(); },
        [] { return std::make_shared<StatePurchasingGpu>(); },
        [] { return std::make_shared<StateDialogGpu>(); },
        [] { return std::make_shared<StateKeyboardGpu>(); },
        [] { return std::make_shared<StateGetGpu>(); },
        [] { return std::make_shared<StateCannotPurchaseGpu>(); },
    };
    return MAKERS;
}

// The game, launched once on a copy of the shipped application folder. Each input changes one of
// the packs of its resolution; then a new set of the game's own pack managers loads them, packs
// enciphered as they are shipped, and the game's catalogues and screens are built from them as
// the game builds its own, and drawn. A pack that the game would refuse at start-up is refused.
class PackTarget : public Target {
protected:
    PackTarget() {
        while (!G::i().stateMainGpu) device.stepUndrawn();
        platform::Journal::i().onEntry.add({this, &PackTarget::noteError});
        const zel::GpuPackManager& shipped = *G::i().pm;
        cipher = shipped.profile().crypto;
        packFiles = {shipped.profile().imagePackFile(), shipped.profile().symbolPackFile()};
        for (const std::string& file : packFiles) shippedPacks.push_back(Files::read(file));
        for (const auto& [stored, body] : entriesOf(IMAGES)) {
            if (!stored.ends_with(".fby")) continue;
            shippedFonts.push_back(gpu::BitmapFontRegistry::i().find(serialisedFontName(body)));
        }
    }

    ~PackTarget() override { restorePacks(); }

    // The stored bytes of a pack, deciphered.
    platform::Bytes plain(size_t pack) const {
        platform::Bytes bytes = shippedPacks[pack];
        cipher->decrypt(bytes);
        return bytes;
    }

    PackEntries entriesOf(size_t pack) const { return fuzz::entriesOf(packFiles[pack], cipher); }

    // Enciphers a pack's contents as the export does, and stores it in that pack's place.
    void writePack(size_t pack, platform::Bytes contents) const {
        cipher->encrypt(contents);
        Files::write(packFiles[pack], contents);
    }

    void loadAndShow() {
        G& g = G::i();
        flitwen::AssetProfiles profiles(g.DEFAULT_SMOOTHING);
        zel::GpuPackManager& pm = profiles.forViewport(g.VIEWPORT_WIDTH, g.VIEWPORT_HEIGHT);
        zel::GpuPackManager* const gamePm = std::exchange(g.pm, &pm);
        const auto shown = std::make_shared<gpu::Sprite>();
        try {
            pm.loadStart();
            while (pm.loadProcess()) platform::Application::i().onPoll.dispatch();
            if (!pm.loadingError()) {
                flitwen::NestListGpu().init();
                flitwen::BirdListGpu().init();
                for (const auto& make : screenMakers()) shown->addChild(make());
            }
        } catch (const zel::GpuPackError&) {
            // The game ends with the pack's name.
        }
        g.pm = gamePm;
        g.mainGpu->addChild(shown);
        device.step();
        shown->removeFromParent();
        // Fonts are the run's, so a damaged one would otherwise stay for the next input.
        for (const gpu::BitmapFontPtr& font : shippedFonts) {
            if (font) gpu::BitmapFontRegistry::i().add(font);
        }
        require(error.empty(), platform::concat("no error reaches the frame loop: ", error));
    }

    // The name in a serialised font, or empty.
    static std::string serialisedFontName(platform::ByteView font) {
        try {
            platform::ByteReader in(font);
            in.readBytes(SERIALISED_FONT_MARK_BYTES);
            return std::string(in.readUtf());
        } catch (const platform::EndOfData&) {
            return {};
        }
    }

    void restorePacks() const {
        for (size_t pack = 0; pack < packFiles.size(); ++pack) {
            Files::write(packFiles[pack], shippedPacks[pack]);
        }
    }

private:
    drive::DeviceOptions options() const {
        std::filesystem::copy(test::buildPath("app"), appFolder.path(),
                              std::filesystem::copy_options::recursive);
        drive::DeviceOptions chosen;
        chosen.screen = {320, 480};
        chosen.applicationFolder = appFolder.path();
        chosen.dataFolder = dataFolder.path();
        return chosen;
    }

    void noteError(const platform::Journal::Entry& entry) {
        if (entry.kind == "error") error = entry.fields.at("message").asText();
    }

    test::TempFolder appFolder;
    test::TempFolder dataFolder;
    drive::Flitwen flitwen;
    drive::TestDevice device{flitwen, options()};
    std::shared_ptr<zel::CryptoByteArray> cipher;
    std::vector<std::string> packFiles;
    std::vector<platform::Bytes> shippedPacks;
    std::vector<gpu::BitmapFontPtr> shippedFonts;
    std::string error;
};

// The input is a whole pack, deciphered, tried in the place of each of the two.
class ContainerTarget final : public PackTarget {
public:
    Inputs seeds() override {
        return {std::string(platform::asText(plain(IMAGES))),
                std::string(platform::asText(plain(SYMBOLS)))};
    }

    void read(std::string_view input) override {
        for (const size_t pack : {IMAGES, SYMBOLS}) {
            writePack(pack, platform::toBytes(platform::asBytes(input)));
            loadAndShow();
            restorePacks();
        }
    }
};

// The text of the first attribute of that name after `from`, or empty.
std::string_view attributeAfter(std::string_view text, std::string_view from,
                                std::string_view name) {
    const size_t start = text.find(from);
    if (start == text.npos) return {};
    const std::string quoted = platform::concat(name, "=\"");
    const size_t value = text.find(quoted, start);
    if (value == text.npos) return {};
    const size_t first = value + quoted.size();
    const size_t end = text.find('"', first);
    return end == text.npos ? std::string_view() : text.substr(first, end - first);
}

// The input is one description of a shipped pack: it takes the place of the entry that it names,
// or else of the first entry of its kind.
class DescriptionTarget : public PackTarget {
public:
    // `naming` finds the file name without extension that a description stands for.
    using Naming = std::string (*)(std::string_view description);

    DescriptionTarget(size_t inPack, std::string_view inExtension, std::string_view inMark,
                      Naming inNaming)
        : pack(inPack), extension(inExtension), mark(inMark), naming(inNaming) {
        entries = entriesOf(pack);
    }

    Inputs seeds() override {
        Inputs found;
        for (const auto& [stored, body] : entries) {
            if (isOfKind(stored, body)) found.emplace_back(platform::asText(body));
        }
        return found;
    }

    void read(std::string_view input) override {
        PackEntries changed = entries;
        changed[entryFor(input)] = platform::toBytes(platform::asBytes(input));
        writePack(pack, packOf(changed));
        loadAndShow();
        restorePacks();
    }

protected:
    bool isOfKind(const std::string& stored, const platform::Bytes& body) const {
        return stored.ends_with(extension) &&
               platform::asText(body).find(mark) != std::string::npos;
    }

    std::string entryFor(std::string_view input) const {
        const std::string wanted = platform::concat('/', naming(input), extension);
        std::string first;
        for (const auto& [stored, body] : entries) {
            if (!isOfKind(stored, body)) continue;
            if (stored.ends_with(wanted)) return stored;
            if (first.empty()) first = stored;
        }
        return first;
    }

    size_t pack;
    std::string extension;
    std::string mark;
    Naming naming;
    PackEntries entries;
};

std::string symbolName(std::string_view description) {
    return std::string(attributeAfter(description, "<Symbol", "name"));
}

std::string atlasPageName(std::string_view description) {
    const std::string_view picture = attributeAfter(description, "<TextureAtlas", "imagePath");
    return std::string(picture.substr(0, picture.rfind('.')));
}

// The input is a font's description: the serialised form that the game ships, or XML if it starts
// like it, which goes beside the page of the same name in the place of its serialised form.
class FontTarget final : public DescriptionTarget {
public:
    FontTarget() : DescriptionTarget(IMAGES, ".fby", "", fontName) {}

    Inputs seeds() override {
        Inputs found = DescriptionTarget::seeds();
        for (size_t i = 0, serialised = found.size(); i < serialised; ++i) {
            found.push_back(asXml(found[i]));
        }
        return found;
    }

    void read(std::string_view input) override {
        if (!input.starts_with('<')) return DescriptionTarget::read(input);
        PackEntries changed = entries;
        const std::string serialised = entryFor(input);
        changed.erase(serialised);
        changed[serialised.substr(0, serialised.rfind('.')) + ".xml"] =
            platform::toBytes(platform::asBytes(input));
        writePack(pack, packOf(changed));
        loadAndShow();
        restorePacks();
    }

private:
    // A font's page is named after it.
    static std::string fontName(std::string_view description) {
        if (description.starts_with('<')) {
            return std::string(attributeAfter(description, "<info", "face"));
        }
        return serialisedFontName(platform::asBytes(description));
    }

    // A shipped font, described in XML: its page and glyphs are those of the game.
    std::string asXml(const std::string& serialised) const {
        const std::string stored = entryFor(serialised);
        const std::string picture = stored.substr(0, stored.rfind('.')) + ".png";
        const auto page =
            gpu::Texture::fromBitmapData(platform::Picture::decode(entries.at(picture)));
        const gpu::BitmapFontPtr font = gpu::BitmapFont::deserialize(page, entries.at(stored));
        platform::Xml root("font");
        root.add("info").set("face", font->name).set("size", font->size);
        root.add("common").set("lineHeight", font->lineHeight).set("base", font->baseline);
        platform::Xml& chars = root.add("chars");
        platform::Xml& kernings = root.add("kernings");
        for (int code = 0; code <= 0xFFFF; ++code) {
            const gpu::BitmapChar* glyph = font->getChar(code);
            if (!glyph) continue;
            const platform::Rect& region = glyph->texture->region();
            chars.add("char")
                .set("id", code)
                .set("x", region.x - page->region().x)
                .set("y", region.y - page->region().y)
                .set("width", region.width)
                .set("height", region.height)
                .set("xoffset", glyph->xOffset)
                .set("yoffset", glyph->yOffset)
                .set("xadvance", glyph->xAdvance);
            for (const auto& [first, amount] : glyph->kernings) {
                kernings.add("kerning")
                    .set("first", first)
                    .set("second", code)
                    .set("amount", amount);
            }
        }
        return root.toString();
    }
};

}  // namespace

std::unique_ptr<Target> makePackTarget() {
    return std::make_unique<ContainerTarget>();
}

std::unique_ptr<Target> makeSymbolTarget() {
    return std::make_unique<DescriptionTarget>(SYMBOLS, ".xml", "<Symbol", symbolName);
}

std::unique_ptr<Target> makeAtlasTarget() {
    return std::make_unique<DescriptionTarget>(IMAGES, ".xml", "<TextureAtlas", atlasPageName);
}

std::unique_ptr<Target> makeFontTarget() {
    return std::make_unique<FontTarget>();
}

}  // namespace fuzz
