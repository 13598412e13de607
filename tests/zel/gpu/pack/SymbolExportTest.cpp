#include "PackFixture.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "platform/gpu/TextField.h"
#include "zel/gpu/pack/GpuAtlasItem.h"

namespace zel {
namespace {

namespace Files = platform::Files;
using platform::Point;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using SymbolExport = test::PackFixture;

// A symbol of one small picture and one text.
SymbolClass badge(const std::string& pictureName, double fontSize = 12) {
    return {"Badge", [=] {
                const auto symbol = std::make_shared<classic::Sprite>();
                test::addPicture(*symbol, "icon", {}, test::picture(pictureName, 8, 8));
                test::addText(*symbol, "count", {}, "1", {.size = fontSize});
                return symbol;
            }};
}

TEST(GpuImageSpecificOptions, ExportSizeOfAPictureOf100By100) {
    const struct {
        GpuImageSpecificOptions options;
        Point shown;
        Point exported;
    } cases[] = {
        {{.forceSize = Point{50, 20}, .scale = 3}, {10, 10}, {50, 20}},
        {{}, {300, 200}, {100, 100}},
        {{}, {300, 50}, {300, 50}},
        {{}, {0, 50}, {100, 100}},
        {{.scaleAllowGreaterThanOriginal = true}, {300, 200}, {300, 200}},
        {{.scale = 0.5}, {241, 199}, {121, 100}},
        {{.scale = 0.5, .scaleBasedOnBitmapData = true}, {400, 400}, {50, 50}},
        {{.autoScale = true}, {70, 40}, {64, 36}},
        {{.autoScale = true, .scaleAllowGreaterThanOriginal = true}, {200, 130}, {196, 128}},
        {{.autoScale = true}, {64, 40}, {64, 40}},
        {{.autoScale = true}, {100, 60}, {100, 60}},
    };
    for (const auto& [options, shown, exported] : cases) {
        EXPECT_EQ(options.exportSize({100, 100}, shown), exported) << shown.x << 'x' << shown.y;
    }
}

TEST_F(SymbolExport, WritesTheDescriptionOnceAtTheProfilesScale) {
    auto& bird = test::addPicture(symbol, "bird", {10, 20}, test::picture("wing", 8, 4), {-4, -2});
    bird.setAlpha(0.5);
    bird.setRotationDegrees(90);
    test::addText(symbol, "hint", {0, 10}, "Tap", {.size = 13, .color = 255});
    test::addMember<classic::Sprite>(symbol, "other", {}).className = "Unregistered";
    author.exportSymbolObject(symbol, "Game", 2);
    author.exportSymbol(badge("ignored"), "Game", 1);

    EXPECT_EQ(Files::readText(path("symbols/Game.xml")), platform::Xml::parse(R"(
        <Symbol name="Game" width="120" height="40"><childs>
          <child name="bird" image="wing" type="Sprite" width="16" height="8" x="20" y="40"
                 alpha="0.5" blendMode="normal" rotation="90">
            <image x="-4" y="-2" width="8" height="4"/>
          </child>
          <child name="hint" type="TextField" rotation="0" width="120" height="40" x="0" y="20"
                 alpha="1" blendMode="normal">
            <textField text="Tap" bold="false" color="255" font="Liberation Sans" size="26"
                       underline="false" italic="false" kerning="true" letterSpacing="0"
                       wordWrap="false" multiline="false" align="left"/>
          </child>
          <child name="other"/>
        </childs></Symbol>)")
                                                             .toString());
    EXPECT_THROW(author.getTexture("ignored"), GpuPackError);
}

TEST_F(SymbolExport, EachGroupFillsPagesOfItsOwn) {
    GpuPackProfile options = profile();
    options.imageSpecificOptions["ad"] = {.atlasGroup = 1, .scale = 0.5};
    useProfile(options);
    test::addPicture(symbol, "", {}, test::picture("ad", 60, 60));
    test::addPicture(symbol, "", {}, test::picture("tall", 4, 2046));
    test::addPicture(symbol, "", {}, test::picture("wide", 2046, 4));
    author.exportSymbolObject(symbol, "Pictures", 1);
    flushAndLoad();

    std::vector<std::string> pages;
    for (const auto& page : game.images()) {
        pages.push_back(
            platform::concat(page->name, ' ', page->bd->width(), 'x', page->bd->height()));
    }
    EXPECT_THAT(pages, ElementsAre("atlas0_0 2048x2048", "atlas0_1 2048x32", "atlas1_0 32x64"));
    EXPECT_EQ(game.getTexture("ad")->width(), 30);
}

TEST_F(SymbolExport, OnlyListedTextsGetBitmapFontsAndEqualFormatsShareOne) {
    for (const char* name : {"plain", "first", "second"}) test::addText(symbol, name, {}, "");
    test::addText(symbol, "large", {}, "", {.size = 20});
    author.exportSymbolObject(symbol, "Texts", 1, nullptr, {"first", "second", "large"},
                              {"a", "b"});
    author.exportSymbol(badge("icon", 30), "All", 1, nullptr,
                        {GpuPackManager::GENERATE_BITMAPFONTS_FOR_ALL_TEXTFIELDS}, {"c"});
    flushAndLoad();

    const auto fontOf = [&](std::string_view symbolName, std::string_view member) {
        const auto field = game.instantiateSymbol(symbolName)->getChildByName(member);
        return gpu::BitmapFontRegistry::i().find(dynamic_cast<gpu::TextField&>(*field).fontName());
    };
    EXPECT_FALSE(fontOf("Texts", "plain"));
    ASSERT_EQ(game.images().size(), 4);
    EXPECT_EQ(fontOf("Texts", "second"), fontOf("Texts", "first"));
    EXPECT_FALSE(fontOf("Texts", "second")->getChar('b'));
    EXPECT_TRUE(fontOf("Texts", "large")->getChar('a'));
    EXPECT_TRUE(fontOf("All", "count")->getChar('c'));
}

TEST_F(SymbolExport, ProfilesThatShareAnImagePackKeepEachOthersPictures) {
    GpuPackProfile tallProfile = profile();
    tallProfile.symbolDirPath = "tall";
    tallProfile.symbolPackPath = "tall.qx";
    GpuPackManager tall;
    tall.init(tallProfile).shareImagesWith(author);

    author.exportSymbol(badge("regular"), "Badge", 1);
    author.flush();
    tall.exportSymbol(badge("tall"), "Badge", 1);
    tall.flush();

    load(game);
    EXPECT_NO_THROW(game.instantiateSymbol("Badge"));
    EXPECT_NO_THROW(game.getTexture("tall"));
}

TEST_F(SymbolExport, TheOrderOfExportsDoesNotChangeAByte) {
    const auto packsFor = [](const std::vector<std::string>& names) {
        for (const char* folder : {"images", "symbols"}) Files::remove(path(folder));
        GpuPackManager manager;
        manager.init(profile());
        for (const auto& name : names) {
            manager.exportSymbol(badge(name), name, 2, nullptr, {"count"}, {"0123"});
        }
        manager.flush();
        return std::pair(Files::read(path("images.qx")), Files::read(path("symbols.qx")));
    };
    EXPECT_EQ(packsFor({"a", "b", "c"}), packsFor({"c", "a", "b"}));
}

TEST_F(SymbolExport, UnusablePicturesAreReported) {
    const auto failsWith = [](const platform::BitmapDataPtr& pixels, double scale,
                              const char* message) {
        const auto attempt = [&] {
            classic::Sprite container;
            test::addPicture(container, "member", {}, pixels);
            GpuPackManager manager;
            manager.init(profile()).exportSymbolObject(container, "Bad", scale);
            manager.flush();
        };
        EXPECT_THAT(attempt, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    };
    failsWith(std::make_shared<platform::BitmapData>(4, 4), 1, "wrong class name");
    failsWith(nullptr, 1, "\"member\" holds no picture");
    failsWith(test::picture("speck", 1, 1), 0.25, "\"speck\"");
    failsWith(test::picture("banner", 2047, 1), 1, "\"banner\" is too large");
    EXPECT_FALSE(Files::exists(path("images.qx")));
}

}  // namespace
}  // namespace zel
