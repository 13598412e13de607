#include <optional>

#include "Journey.h"
#include "app/Disk.h"
#include "app/G.h"
#include "fw/menus/StateMainGpu.h"

namespace test {
namespace {

using platform::BitmapData;
using platform::Rect;

// The sign's recessed panel, in the picture's own pixels, and how far around it to look.
constexpr Rect SIGN_INSET{42, 4, 136, 18};
constexpr double SIGN_WIDTH = 200;
constexpr double LOOK_AROUND = 12;
// The panel's dark rim, and a pixel more.
constexpr double CLEAR_OF_SIDES = 3;

using NamesTest = Journey;

TEST_F(NamesTest, ALongNameKeepsToTheInsetOfTheMenusSign) {
    for (const char* name :
         {"WWWWWWWWWWWWWW", "김하늘별빛바다구름나무사랑해", "やまだたろうのぼうけんきろく"}) {
        presetSave([&](flitwen::Disk& disk) { disk.setPlayerName(std::string(name)); });
        launchToMenu();
        pass(1);
        const BitmapData shown = device->shot();
        flitwen::G::i().stateMainGpu->tbxName->setText("");
        device->step(1, 0);
        const BitmapData nameless = device->shot();

        Rect sign;
        for (const drive::Node& node : device->tree()) {
            if (node.picture == "name_sign") sign = node.rect;
        }
        ASSERT_GT(sign.width, 0);
        const double scale = sign.width / SIGN_WIDTH;
        const Rect inset(sign.x + SIGN_INSET.x * scale, sign.y + SIGN_INSET.y * scale,
                         SIGN_INSET.width * scale, SIGN_INSET.height * scale);
        const Rect around(sign.x - LOOK_AROUND * scale, sign.y - LOOK_AROUND * scale,
                          sign.width + 2 * LOOK_AROUND * scale,
                          sign.height + 2 * LOOK_AROUND * scale);
        int outside = 0;
        std::optional<Rect> ink;
        for (int y = static_cast<int>(around.y); y < around.bottom(); ++y) {
            for (int x = static_cast<int>(around.x); x < around.right(); ++x) {
                if (shown.getPixel32(x, y) == nameless.getPixel32(x, y)) continue;
                const Rect pixel(x, y, 1, 1);
                if (!inset.contains(pixel.center())) ++outside;
                ink = ink ? ink->united(pixel) : pixel;
            }
        }
        EXPECT_EQ(outside, 0) << name;
        // Whole: a name that the box cuts off runs up to one of its sides.
        ASSERT_TRUE(ink) << name;
        EXPECT_GT(ink->width, inset.width / 2) << name;
        EXPECT_GE(ink->x - inset.x, CLEAR_OF_SIDES * scale) << name;
        EXPECT_GE(inset.right() - ink->right(), CLEAR_OF_SIDES * scale) << name;
    }
}

}  // namespace
}  // namespace test
