/*
 * Tests the game's shared registry G with the two parts that hang on it, the Disk that holds the
 * save and the Localization that holds the texts. The fixture puts a new Disk into G for each
 * test, and loadTable() writes a CSV file where Localization then reads it. The tests change G's
 * language, the save and the table, then read the result back through G, Disk or the log.
 */
#include <gmock/gmock.h>

#include "app/Disk.h"
#include "app/G.h"
#include "app/Localization.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "support/TestRun.h"

namespace flitwen {
namespace {

using platform::Value;
using testing::ElementsAre;
using testing::HasSubstr;

class RegistryTest : public testing::Test {
protected:
    RegistryTest() {
        // The key is in the settings before the Disk is made, and so before a test saves or loads.
        platform::Settings::i().set("ciphers.save_key", "zkp");
        g.disk = std::make_unique<Disk>();
    }

    // A table that is refused throws out of here, from the making of Localization.
    void loadTable(std::string_view csv) {
        platform::Files::write(G::path("localization.csv"), platform::asBytes(csv));
        g.localization = std::make_unique<Localization>();
    }

    // Declared before g, so the test run has begun when G is first reached.
    test::TestRun run;
    G& g = G::i();
};

TEST_F(RegistryTest, PricesRoundUpToTheStepOfTheirBand) {
    // The results fit steps of 25 up to 100, then 50, 500 from 1,000, 1,000 from 10,000 and 10,000
    // from 100,000. So 101 gives 150 and 10,001 gives 11,000, while a price above a million stays
    // as it is.
    const std::pair<double, double> cases[] = {{0, 0},
                                               {1, 25},
                                               {26, 50},
                                               {100, 100},
                                               {101, 150},
                                               {1001, 1500},
                                               {9999, 10'000},
                                               {10'001, 11'000},
                                               {100'001, 110'000},
                                               {999'999, 1'000'000},
                                               {1'234'567, 1'234'567}};
    for (const auto& [raw, price] : cases) EXPECT_EQ(G::beautifyPrice(raw), price) << raw;
}

TEST_F(RegistryTest, TextTurnsDarkJustAboveSeventyPercentBrightness) {
    // 0xB3 is 179, and 179/255 is 0.702; 0xB2 gives 0.698. With three equal channels, the weight
    // given to each colour does not matter.
    EXPECT_EQ(G::determineTextColor(0xB3B3B3), 0x444444u);
    EXPECT_EQ(G::determineTextColor(0xB2B2B2), 0xFFFFFFu);
}

TEST_F(RegistryTest, SavedValuesOfTheWrongKindReadAsTheirDefaults) {
    Disk& disk = *g.disk;
    for (const auto key : {Disk::KEY_COINS, Disk::KEY_DOUBLE_COIN_MAX, Disk::KEY_BIRDS,
                           Disk::KEY_BGM, Disk::KEY_MEDIATION_FULL}) {
        disk.set(key, "text");
    }
    for (const auto key : {Disk::KEY_EQUIP_NEST, Disk::KEY_PLAYER_NAME, Disk::KEY_GUID})
        disk.set(key, 7);
    // A whole number stored as a double is no wrong kind: it reads back as an int.
    disk.set(Disk::KEY_BEST_SCORE, 1e9);

    EXPECT_EQ(disk.coins(), 0);
    EXPECT_EQ(disk.doubleCoinMax(), 5);
    EXPECT_THAT(disk.birds(), ElementsAre("Bird_Love"));
    EXPECT_TRUE(disk.isBgmOn());
    EXPECT_TRUE(disk.mediationFull().isNull());
    EXPECT_EQ(disk.equipNest(), "NestItem_0");
    EXPECT_EQ(disk.playerName(), std::nullopt);
    // A GUID's usual text form has 36 characters, 32 digits and four hyphens, so a new one stands
    // in for the 7.
    EXPECT_EQ(disk.guid().size(), 36u);
    EXPECT_EQ(disk.bestScore(), 1'000'000'000);
}

TEST_F(RegistryTest, TheSaveComesBackAndCoinsNeverWrap) {
    g.disk->addNest("NestItem_1");
    g.disk->setDoubleCoinCur(9);
    g.disk->setCoins(INT32_MAX - 1);
    // The sum would be INT32_MAX + 4, so the balance has to stop at the limit.
    g.disk->addCoins(5);
    g.disk->save();

    Disk reloaded;
    reloaded.load();
    EXPECT_THAT(reloaded.nests(), ElementsAre("NestItem_0", "NestItem_1"));
    EXPECT_EQ(reloaded.get("KEY_CUR_DOUBLE_COIN"), Value(9));
    EXPECT_EQ(reloaded.coins(), INT32_MAX);
    // The item names must not be readable in the saved file.
    EXPECT_THAT(platform::Files::readText(reloaded.path), Not(HasSubstr("NestItem")));
}

TEST_F(RegistryTest, AMissingTextGivesTheEnglishOneOrElseTheKey) {
    // The two #note rows share a first cell and still load, unlike a repeated key. Bye has an
    // empty German cell, so it falls back to English.
    loadTable(",en,de\n#note,,\nHello,hello,hallo\n#note,,\nBye,bye,\n");
    g.language = "de";
    EXPECT_EQ(g.lclz("Hello"), "hallo");
    EXPECT_EQ(g.lclz("Hello", "fr"), "hello");
    EXPECT_EQ(g.lclz("Bye"), "bye");
    EXPECT_EQ(g.lclz("Nothing"), "Nothing");
}

TEST_F(RegistryTest, ADuplicateKeyIsNamedByItsRow) {
    // With the header as row 0, A stands in rows 1 and 3, and the message gives the first of them.
    EXPECT_THAT([&] { loadTable(",en\nA,a\nB,b\nA,c\n"); },
                testing::ThrowsMessage<platform::FatalError>(HasSubstr("check fail at row #1")));
}

TEST_F(RegistryTest, ARowWithAStrayCommaNamesTheKeysThatItSwallows) {
    const test::LogCapture log;
    // Hello, hello, " you", hallo, Bye, bye and tschüs make the seven fields, so the count runs on
    // past the \r\n. The key No is lost as well and reads as itself.
    loadTable(",en,de\nHello,hello, you,hallo\r\nBye,bye,tschüs\nNo,no,nein\n");
    EXPECT_EQ(g.lclz("Hello", "de"), " you");
    EXPECT_EQ(g.lclz("No", "de"), "No");
    EXPECT_THAT(log.lines,
                testing::Contains(testing::AllOf(HasSubstr("row 1 (key Hello) has 7 fields"),
                                                 HasSubstr("texts from key Bye on"))));
}

TEST_F(RegistryTest, ADamagedTablesKeysAreLoggedAsUtf8) {
    const test::LogCapture log;
    // 0xFF and 0xC0 never occur in UTF-8, and 0xE9 lacks its continuation bytes. The log must
    // spell them out as \xFF and the like.
    loadTable(",en,de\nK\xFF\xC0,k,x,y\r\nL\xE9\xED,l,m\n");
    EXPECT_THAT(log.lines, testing::Contains(testing::AllOf(HasSubstr("(key K\\xFF\\xC0)"),
                                                            HasSubstr("key L\\xE9\\xED on"))));
}

TEST_F(RegistryTest, TheSavedLanguageGoesBeforeTheDevicesAndEnglishBeforeAnUnknownOne) {
    loadTable(",en,ko,de\nA,a,b,c\n");
    const struct {
        Disk::Text saved;
        std::string device, chosen;
        Disk::Text stored;
    } cases[] = {{{}, "ko", "ko", "ko"},
                 {{}, "fr", "en", {}},
                 {{}, "", "en", {}},
                 {"de", "ko", "de", "de"},
                 {"fr", "ko", "en", "en"}};
    // The device's language is stored only when the table has it: "fr" gives "en" and stores
    // nothing. A saved "fr" does not give way to the device's "ko"; it becomes "en", and that is
    // stored.
    for (const auto& c : cases) {
        g.disk->clear();
        if (c.saved) g.disk->setLanguage(*c.saved);
        g.language = c.device;
        g.localization->chooseLanguage();
        EXPECT_EQ(g.language, c.chosen) << c.device;
        EXPECT_EQ(g.disk->language(), c.stored) << c.device;
    }
}

TEST_F(RegistryTest, AChangeOfLanguageIsSavedAndRefreshesTheNewestTextFirst) {
    loadTable(",en,de\nA,a,b\n");
    std::string calls;
    g.localization->addUpdateFunction([&] { calls += "1" + g.lclz("A"); });
    g.localization->addUpdateFunction([&] { calls += "2" + g.lclz("A"); });
    g.localization->updateLanguage("de");
    // Each b shows that the language has already changed when the functions run.
    EXPECT_EQ(calls, "2b1b");
    EXPECT_EQ(g.disk->language(), "de");
    EXPECT_FALSE(g.disk->isDirty);
}

}  // namespace
}  // namespace flitwen
