#include "PackFixture.h"
#include "platform/codec/Picture.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "zel/gpu/pack/GpuAtlasItem.h"

namespace zel {
namespace {

namespace Files = platform::Files;
using platform::concat;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackLoading : public test::PackFixture {
protected:
    PackLoading() {
        game.onLoadingProgress.add([this] { events += 'p'; });
        game.onLoadingComplete.add([this] { events += 'C'; });
    }

    // An 8 by 8 atlas page with the pictures <name>_a and <name>_b.
    static void writePage(const std::string& name, int regionWidth = 4) {
        Files::write(path("images/" + name + ".png"),
                     platform::Picture::encodePng(*test::picture(name, 8, 8)));
        platform::Xml atlas("TextureAtlas");
        for (const char* suffix : {"_a", "_b"}) {
            auto& region = atlas.add("SubTexture").set("name", name + suffix);
            region.set("width", regionWidth).set("height", 8);
        }
        write("images/" + name + ".xml", atlas.toString());
    }

    // What the signals said, with a bar after each frame.
    std::string loadByItself(int frames) {
        game.loadStart(true);
        for (int i = 0; i < frames; ++i) {
            run.step();
            events += '|';
        }
        return events;
    }

    std::string events;
};

TEST_F(PackLoading, ReadsElevenEntriesAFrameThenDecodesTwoPagesAtATime) {
    for (int i = 0; i < 5; ++i) writePage(concat("page", i));
    for (int i = 0; i < 15; ++i) write(concat("images/other", i, ".PNG"), "not a page");
    author.flush();
    EXPECT_EQ(loadByItself(8), "p|p|p||pp|pp|pC||");
    EXPECT_FALSE(game.loadingError());
}

TEST_F(PackLoading, UploadsAPageOnceWhenItsFirstPictureIsAskedFor) {
    writePage("used");
    writePage("waiting");
    flushAndLoad();
    EXPECT_FALSE(game.images().at(0)->atlas);
    EXPECT_EQ(&game.getTexture("used_a")->page(), &game.getTexture("ed", "us", "_b")->page());
    EXPECT_FALSE(game.images().at(1)->atlas);
    EXPECT_THAT([&] { game.getTexture("absent"); },
                ThrowsMessage<GpuPackError>(HasSubstr("images.qx")));

    GpuPackProfile eager = profile();
    eager.uploadAtlasOnDemand = false;
    load(author.init(eager));
    EXPECT_TRUE(author.images().at(1)->atlas);
}

TEST_F(PackLoading, RegistersFontsOfBothFormsAndPrefersTheDescription) {
    const std::string serialised = author.exportBitmapFont({.size = 10}, "ab");
    author.flush();
    const std::string described = game.exportBitmapFont({.size = 20}, "cd");
    game.exportBitmapFontMode = GpuExportBitmapFontMode::REGULAR_XML;
    write("images/" + described + ".fby", "not a font");
    game.flush();

    load(game);
    EXPECT_FALSE(game.loadingError());
    const auto& fonts = gpu::BitmapFontRegistry::i();
    ASSERT_TRUE(fonts.find(serialised) && fonts.find(described));
    EXPECT_TRUE(fonts.find(serialised)->getChar('b'));
    EXPECT_TRUE(fonts.find(described)->getChar('d'));
}

TEST_F(PackLoading, DamagedPagesAreLoggedByNameAndTheLoadingEnds) {
    for (const char* name : {"broken", "font", "sound"}) writePage(name);
    write("images/broken.png", "not a picture");
    Files::remove(path("images/font.xml"));
    write("images/font.fby", "not a font");
    writePage("overhang", 9);
    author.flush();

    const test::LogCapture log;
    EXPECT_EQ(loadByItself(5), "p||pp|ppC||");
    for (const char* name : {"broken", "font", "overhang"}) {
        EXPECT_TRUE(log.contains(concat("page \"", name))) << name;
    }
    EXPECT_THAT(game.loadingError().value().what(), HasSubstr("images.qx"));
    EXPECT_TRUE(game.getTexture("sound_a"));
}

TEST_F(PackLoading, MissingPacksEndTheLoadingAndLeaveNoFilesBehind) {
    EXPECT_EQ(loadByItself(3), "p|C||");
    EXPECT_THAT(game.loadingError().value().what(), HasSubstr("images.qx"));
    EXPECT_THAT([&] { game.instantiateSymbol("Menu"); },
                ThrowsMessage<GpuPackError>(HasSubstr("symbols.qx")));
    EXPECT_THAT(Files::list(path("")), testing::IsEmpty());
}

TEST_F(PackLoading, APackCutAnywhereIsOneFatalErrorThatNamesIt) {
    test::addPicture(symbol, "logo", {}, test::picture("logo", 4, 4));
    author.exportSymbolObject(symbol, "Menu", 1);
    author.flush();

    for (const char* name : {"images.qx", "symbols.qx"}) {
        const std::string whole = Files::readText(path(name));
        for (size_t length = 0; length < whole.size(); length += 7) {
            write(name, whole.substr(0, length));
            GpuPackManager manager;
            manager.init(profile());
            const auto start = [&] {
                manager.loadStart(true);
                run.step(5);
            };
            EXPECT_THAT(start, ThrowsMessage<platform::FatalError>(HasSubstr(name))) << length;
            EXPECT_NO_THROW(run.step());
        }
        write(name, whole);
    }
}

}  // namespace
}  // namespace zel
