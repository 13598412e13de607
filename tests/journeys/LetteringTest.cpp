#include <functional>
#include <string>
#include <vector>

#include "Journey.h"
#include "app/G.h"
#include "app/Main.h"
#include "fw/menus/StateMainGpu.h"
#include "platform/extensions/SocialSharing.h"
#include "platform/host/Files.h"

namespace test {
namespace {

using platform::BitmapData;
using platform::Rect;

// The colour of the recess in the sign's inset, inside its dark rim.
constexpr uint32_t INSET_RECESS = 0xFF7A4632;

// Names in each script that the fallback draws, long and short: among their letters are the
// tallest and the deepest that it has.
const char* const CJK_NAMES[] = {"やまだたろうのぼうけんきろく",
                                 "김하늘별빛바다구름나무사랑해",
                                 "空飛ぶ小さな鳥の歌を聴きたい",
                                 "さくら",
                                 "新しい歌",
                                 "刚刚在里",
                                 "민수"};

// European names, whose letters the game's faces draw themselves: marks above capitals and small
// letters, a stroke, and a cedilla below.
const char* const EUROPEAN_NAMES[] = {"Zoë",    "Åsa",    "Émile", "Îles",
                                      "Łukasz", "Dvořák", "Ōtani", "Şahin"};

// The rows of the region that hold a pixel of the colour, as runs [first, end).
std::vector<std::pair<int, int>> inkRows(const BitmapData& shot, const Rect& region, uint32_t rgb) {
    std::vector<std::pair<int, int>> runs;
    for (int y = static_cast<int>(region.y); y < region.bottom(); ++y) {
        bool inked = false;
        for (int x = static_cast<int>(region.x); x < region.right() && !inked; ++x) {
            inked = (shot.getPixel32(x, y) & 0xFFFFFF) == rgb;
        }
        if (!inked) continue;
        if (!runs.empty() && runs.back().second == y) {
            ++runs.back().second;
        } else {
            runs.emplace_back(y, y + 1);
        }
    }
    return runs;
}

// The first pixel of the region that differs from the one above it or beside it while the row or
// the column is not on the grid of `step` pixels; empty when there is none.
std::string offGrid(const BitmapData& shot, const Rect& region, int step) {
    for (int y = static_cast<int>(region.y) + 1; y < region.bottom(); ++y) {
        for (int x = static_cast<int>(region.x) + 1; x < region.right(); ++x) {
            const uint32_t pixel = shot.getPixel32(x, y);
            if ((y % step != 0 && pixel != shot.getPixel32(x, y - 1)) ||
                (x % step != 0 && pixel != shot.getPixel32(x - 1, y))) {
                return std::to_string(x) + ", " + std::to_string(y);
            }
        }
    }
    return "";
}

class LetteringTest : public Journey {
protected:
    static flitwen::G& g() { return flitwen::G::i(); }
    // Device pixels to a pixel of art.
    static int pixel() { return platform::toInt(g().STAGE_SCALE * g().SCALE); }

    void launchIn(const char* language, std::string_view name = "") {
        presetSave([&](flitwen::Disk& disk) {
            disk.setLanguage(language);
            if (!name.empty()) disk.setPlayerName(std::string(name));
        });
        launchToMenu();
        pass(1);
    }
};

TEST_F(LetteringTest, KoreanJapaneseAndChineseNamesKeepOffTheRimOfTheSignsInset) {
    for (const char* name : CJK_NAMES) {
        launchIn("ja", name);
        const BitmapData named = device->shot();
        g().stateMainGpu->tbxName->setText("");
        device->step(1, 0);
        const BitmapData bare = device->shot();
        const Rect sign = device->node("stateMainGpu/tbxName").rect;

        int inked = 0;
        for (int y = static_cast<int>(sign.y); y < sign.bottom(); ++y) {
            for (int x = static_cast<int>(sign.x); x < sign.right(); ++x) {
                if (named.getPixel32(x, y) == bare.getPixel32(x, y)) continue;
                ++inked;
                ASSERT_EQ(bare.getPixel32(x, y), INSET_RECESS) << name << " at " << x << ", " << y;
            }
        }
        EXPECT_GT(inked, 100) << name;
    }
}

TEST_F(LetteringTest, StackedLinesOfKoreanAndChineseStandAPixelOfArtApart) {
    const struct {
        const char* language;
        std::function<Rect()> show;
        uint32_t ink;
    } texts[] = {
        {"ko",
         [this] {
             const std::string obstacle = folder / "storage/flitwen.savtmp";
             platform::Files::write(obstacle + "/file", {});
             g().disk->save(true);
             stepUntilShown("saveError");
             platform::Files::remove(obstacle);
             return device->node("saveError").rect;
         },
         0xFFFFFF},
        {"en",
         [this] {
             platform::SocialSharing::i().displaySocialComposerView(
                 "SINAWEIBO", "刚刚在 #Flitwen# 里匹配宝石玩出了 12345 分的成绩！", nullptr,
                 std::nullopt);
             device->step(1, 0);
             return device->node("shareMessage").rect;
         },
         0x4A2C2A},
    };
    for (const platform::ScreenSize screen : {platform::ScreenSize{640, 1136}, {320, 480}}) {
        options.screen = screen;
        for (const auto& [language, show, ink] : texts) {
            launchIn(language);
            const auto lines = inkRows(device->shot(), show(), ink);
            ASSERT_EQ(lines.size(), 2u) << language << " at " << screen.width;
            EXPECT_GE(lines[1].first - lines[0].second, pixel())
                << language << " at " << screen.width;
        }
    }
}

TEST_F(LetteringTest, TheKeyboardAndTheUpdateQuestionStandOnThePixelsOfTheArt) {
    const struct {
        platform::ScreenSize screen;
        const char* language;
    } cases[] = {{{640, 960}, "ko"},
                 {{640, 960}, "ja"},
                 {{1536, 2048}, "ko"},
                 {{1536, 2048}, "en"},
                 {{640, 1136}, "ja"}};
    for (const auto& [screen, language] : cases) {
        SCOPED_TRACE(language + std::to_string(screen.width) + "x" + std::to_string(screen.height));
        options.screen = screen;
        launchIn(language, "Wren");
        g().needToUpdate = true;
        g().main->checkAskVersionUpdate();
        pass(1);
        for (const char* text :
             {"stateAskVersionUpdateGpu/title", "stateAskVersionUpdateGpu/msg"}) {
            EXPECT_EQ(offGrid(device->shot(), device->node(text).rect, pixel()), "") << text;
        }
        device->tap("stateAskVersionUpdateGpu/btnCancel");
        device->tap("stateMainGpu/tbxNameHitArea");
        pass(1);
        const BitmapData shot = device->shot();
        for (const char* popup : {"stateKeyboardGpu/btnQ", "stateKeyboardGpu/btnA",
                                  "stateKeyboardGpu/btnZ", "stateAskNameGpu/title"}) {
            EXPECT_EQ(offGrid(shot, device->node(popup).rect, pixel()), "") << popup;
        }
    }
}

TEST_F(LetteringTest, EuropeanNamesTakeNoLetterFromTheFallback) {
    const std::string app = useOwnAppFolder();
    platform::Files::remove(app + "/fonts/unifont_jp.otf");
    for (const char* name : EUROPEAN_NAMES) {
        // The game says once a run when it sets a letter in the fallback and finds no such face.
        const LogCapture log;
        launchIn("en", name);
        device->tap("stateMainGpu/tbxNameHitArea");
        pass(1);
        device->shot();
        EXPECT_EQ(device->node("stateMainGpu/tbxName").text, name);
        EXPECT_EQ(device->node("stateAskNameGpu/msg").text, name);
        EXPECT_FALSE(log.contains("lacks fonts/unifont_jp.otf")) << name;
    }
}

TEST_F(LetteringTest, WithoutItsFallbackFaceTheGameSaysSo) {
    platform::Files::remove(useOwnAppFolder() + "/fonts/unifont_jp.otf");
    const LogCapture log;
    launchIn("ko", "민수");
    device->step();
    EXPECT_TRUE(log.contains("lacks fonts/unifont_jp.otf"));
}

}  // namespace
}  // namespace test
