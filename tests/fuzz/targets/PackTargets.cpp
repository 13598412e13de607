#include <filesystem>
#include <optional>
#include <stdexcept>

#include "app/G.h"
#include "app/Main_Gpu.h"
#include "drive/Flitwen.h"
#include "drive/TestDevice.h"
#include "platform/codec/Picture.h"
#include "platform/codec/Xml.h"
#include "platform/gpu/BitmapFont.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/host/Files.h"
#include "platform/host/Journal.h"
#include "servers/ServerSettings.h"
#include "support/Paths.h"
#include "support/ScriptedNetwork.h"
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
// The start-up runs one step a frame and waits for the image pack's pages: one that takes longer
// has hung on the launch screen.
constexpr int MOST_START_UP_FRAMES = 3000;
// Longer than a screen's fade, after which it takes touches.
constexpr int FRAMES_TO_SETTLE = 30;
constexpr std::string_view PLAYER_NAME = "Fuzz";
constexpr std::string_view PACK_REFUSAL = "Cannot use the asset pack ";

// A step of the way through every screen: a touch that begins on a screen's member, as a finger's
// would, and a path that is then in sight. A step with no touch only looks.
struct Step {
    std::string_view screen;
    std::string_view member;
    std::string_view shown;
};

// Every screen that the game shows before a purchase, a game's end or a server's reply, each tab
// of the shop, and back to the menu between them. The new player names themself on the way into a
// game, which a touch anywhere on the play screen starts.
constexpr Step TOUR[] = {
    {"", "", "stateGameGpu"},
    {"", "", "stateMainGpu/btnShop"},
    {"stateMainGpu", "btnShop", "stateShopGpu/tabs/birds"},
    {"stateShopGpu", "tapNests", "stateShopGpu/tabs/nests"},
    {"stateShopGpu", "tapDoubleCoins", "stateShopGpu/tabs/doubleCoins"},
    {"stateShopGpu", "btnBackHitArea", "stateMainGpu"},
    {"stateMainGpu", "btnMores", "stateMoresGpu"},
    {"stateMoresGpu", "btnBackHitArea", "stateMainGpu"},
    {"stateMainGpu", "btnScore", "stateGameOverGpu"},
    {"stateGameOverGpu", "btnBackHitArea", "stateMainGpu"},
    {"stateMainGpu", "msgHelpDoubleCoinHitArea", "stateDialogDoubleCoinGpu"},
    {"stateDialogDoubleCoinGpu", "bg", "stateMainGpu"},
    {"stateMainGpu", "btnStart", "stateAskNameGpu"},
    {"", "", "stateKeyboardGpu"},
};
constexpr Step INTO_GAME[] = {
    {"stateAskNameGpu", "btnOK", "stateGameGpu/btnPauseHitArea"},
    {"stateGameGpu", "stateGameGpu", "stateGameGpu/btnPauseHitArea"},
    {"stateGameGpu", "btnPauseHitArea", "statePauseGpu"},
    {"statePauseGpu", "btnMenuHitArea", "stateMainGpu"},
};

// The last object of that name in the tree, hidden or not: of a layout's members that share a
// name, the screen keeps the last.
gpu::DisplayObject* lastNamed(gpu::DisplayObject& object, std::string_view name) {
    gpu::DisplayObject* found = object.name() == name ? &object : nullptr;
    auto* sprite = dynamic_cast<gpu::Sprite*>(&object);
    for (int index = 0; sprite && index < sprite->numChildren(); ++index) {
        if (gpu::DisplayObject* inside = lastNamed(*sprite->getChildAt(index), name))
            found = inside;
    }
    return found;
}

// Screens lie on the root's layers, named by their fields in the registry.
gpu::DisplayObject* screenNamed(std::string_view name) {
    const flitwen::Main_Gpu& root = *G::i().mainGpu;
    for (const gpu::SpritePtr& layer :
         {root.layerState, root.layerState2, root.layerState3, root.layerState4}) {
        for (int index = 0; index < layer->numChildren(); ++index) {
            if (layer->getChildAt(index)->name() == name) return layer->getChildAt(index).get();
        }
    }
    return nullptr;
}

// The game, launched for each input on a copy of the shipped application folder into which the
// input's packs are written, enciphered as they are shipped. Its own start-up loads them and
// builds its catalogues, menu and play screen from them; then every screen is shown, and each of
// the shop's tabs opened, by the touches that show them in the game. A pack that the game refuses
// ends its run with the pack's name, as it ends the game.
class PackTarget : public Target {
protected:
    PackTarget() {
        std::filesystem::copy(test::buildPath("app"), appFolder.path(),
                              std::filesystem::copy_options::recursive);
        launch();
        const zel::GpuPackManager& shipped = *G::i().pm;
        cipher = shipped.profile().crypto;
        packFiles = {shipped.profile().imagePackFile(), shipped.profile().symbolPackFile()};
        for (const std::string& file : packFiles) shippedPacks.push_back(Files::read(file));
        end();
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
        try {
            launch();
            tour();
        } catch (const platform::FatalError& refusal) {
            require(std::string_view(refusal.what()).starts_with(PACK_REFUSAL),
                    platform::concat("only a pack ends the game: ", refusal.what()));
        }
        end();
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
    // A new player's first launch, up to the menu with the screens that it makes once shown.
    void launch() {
        end();
        error.clear();
        dataFolder.emplace();
        device.emplace(flitwen, options());
        network.emplace();
        platform::Journal::i().onEntry.add({this, &PackTarget::noteError});
        for (int frame = 0; !G::i().stateShopGpu; ++frame) {
            require(frame < MOST_START_UP_FRAMES, "the start-up ends");
            device->stepUndrawn();
        }
        settle();
    }

    void end() {
        device.reset();
        network.reset();
        dataFolder.reset();
    }

    void tour() {
        for (const Step& step : TOUR) take(step);
        device->type(PLAYER_NAME);
        for (const Step& step : INTO_GAME) take(step);
    }

    void take(const Step& step) {
        if (!step.screen.empty()) touch(step.screen, step.member);
        settle();
        device->step();
        require(device->find(step.shown).has_value(),
                platform::concat(step.shown, " is in sight after a touch on ", step.screen, '/',
                                 step.member));
    }

    static void touch(std::string_view screen, std::string_view member) {
        gpu::DisplayObject* const owner = screenNamed(screen);
        gpu::DisplayObject* const button = owner ? lastNamed(*owner, member) : nullptr;
        if (!button) throw std::logic_error(platform::concat("no ", screen, '/', member));
        const platform::Rect box = button->boundsIn(button->root());
        gpu::TouchEvent event(
            gpu::Touch{gpu::TouchPhase::began, {box.x + box.width / 2, box.y + box.height / 2}});
        button->dispatchTouch(event);
    }

    void settle() {
        for (int frame = 0; frame < FRAMES_TO_SETTLE; ++frame) device->stepUndrawn();
    }

    drive::DeviceOptions options() const {
        drive::DeviceOptions chosen;
        chosen.screen = {320, 480};
        chosen.applicationFolder = appFolder.path();
        chosen.dataFolder = dataFolder->path();
        chosen.settingsFile = settings.file();
        return chosen;
    }

    void noteError(const platform::Journal::Entry& entry) {
        if (entry.kind == "error") error = entry.fields.at("message").asText();
    }

    test::TempFolder appFolder;
    const test::ServerSettings settings{test::ScriptedNetwork::URL};
    std::optional<test::TempFolder> dataFolder;
    // Made once the device has begun its run, and kept until the device has ended it.
    std::optional<test::ScriptedNetwork> network;
    drive::Flitwen flitwen;
    std::optional<drive::TestDevice> device;
    std::shared_ptr<zel::CryptoByteArray> cipher;
    std::vector<std::string> packFiles;
    std::vector<platform::Bytes> shippedPacks;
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
