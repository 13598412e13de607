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

TEST_F(LetteringTest, WithoutItsFallbackFaceTheGameSaysSo) {
    platform::Files::remove(useOwnAppFolder() + "/fonts/unifont_jp.otf");
    const LogCapture log;
    launchIn("ko", "민수");
    device->step();
    EXPECT_TRUE(log.contains("lacks fonts/unifont_jp.otf"));
}

}  // namespace
}  // namespace test
