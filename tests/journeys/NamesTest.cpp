#include <optional>

#include "ScoresJourney.h"
#include "app/Disk.h"
#include "fw/menus/StateMainGpu.h"
#include "fw/popups/StateDialogGpu.h"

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
// What a name cut off by its box leaves between its last letter and the box's edge, at most.
constexpr double SLICED_GAP = 1;

// The widest letters, and the accented capitals that reach highest and lowest.
const char* const LONG_NAMES[] = {"WWWWWWWWWWWWWW", "ÅÉÎÕŰŚŽŸĞÇĄĘŢĶ",
                                  "김하늘별빛바다구름나무사랑해", "やまだたろうのぼうけんきろく"};

// The box around the pixels of the region that differ between the two pictures.
std::optional<Rect> changes(const BitmapData& before, const BitmapData& after, const Rect& region) {
    std::optional<Rect> changed;
    for (int y = static_cast<int>(region.y); y < region.bottom(); ++y) {
        for (int x = static_cast<int>(region.x); x < region.right(); ++x) {
            if (before.getPixel32(x, y) == after.getPixel32(x, y)) continue;
            const Rect pixel(x, y, 1, 1);
            changed = changed ? changed->united(pixel) : pixel;
        }
    }
    return changed;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

class NamesTest : public ScoresJourney {
protected:
    // Device pixels per pixel of art.
    static double pixel() { return g().STAGE_SCALE * g().SCALE; }

    std::optional<drive::Node> nodeShowing(std::string_view text) {
        for (const drive::Node& node : device->tree()) {
            if (node.text && node.text->starts_with(text)) return node;
        }
        return std::nullopt;
    }
};

TEST_F(NamesTest, ALongNameKeepsToTheInsetOfTheMenusSign) {
    for (const char* name : LONG_NAMES) {
        presetSave([&](flitwen::Disk& disk) { disk.setPlayerName(std::string(name)); });
        launchToMenu();
        pass(1);
        const BitmapData shown = device->shot();
        g().stateMainGpu->tbxName->setText("");
        device->step(1, 0);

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
        const std::optional<Rect> ink = changes(shown, device->shot(), around);
        ASSERT_TRUE(ink) << name;
        EXPECT_TRUE(within(*ink, inset)) << name;
        // Whole: a name that the box cuts off runs up to one of its sides.
        EXPECT_GT(ink->width, inset.width / 2) << name;
        EXPECT_GE(ink->x - inset.x, CLEAR_OF_SIDES * scale) << name;
        EXPECT_GE(inset.right() - ink->right(), CLEAR_OF_SIDES * scale) << name;
    }
}

TEST_F(NamesTest, ALongNameInALeaderboardRowEndsWithinItsColumn) {
    launchWith(offline);
    device->tap("stateMainGpu/btnScore");
    pass(1);
    for (const char* name : LONG_NAMES) {
        screen().scoresList.clearHighScores();
        screen().scoresList.addHighScoreRowEnd({1, name, std::nullopt, 1000});
        pass(0.1);
        const BitmapData shown = device->shot();
        const std::optional<drive::Node> column = nodeShowing(name);
        ASSERT_TRUE(column) << name;
        // A row without a player id is drawn again on every update.
        screen().scoresList.updateHighScoreRow({1, "", std::nullopt, 1000});
        pass(0.1);

        const Rect row(0, column->rect.y, shown.width(), column->rect.height);
        const std::optional<Rect> ink = changes(shown, device->shot(), row);
        ASSERT_TRUE(ink) << name;
        EXPECT_TRUE(within(*ink, column->rect)) << name;
        EXPECT_GT(ink->width, column->rect.width / 2) << name;
        EXPECT_GT(column->rect.right() - ink->right(), SLICED_GAP * pixel()) << name;
    }
}

TEST_F(NamesTest, ALongNameStaysOnOneLineOfTheNameDialog) {
    for (const char* name : LONG_NAMES) {
        presetSave([&](flitwen::Disk& disk) { disk.setPlayerName(std::string(name)); });
        launchToMenu();
        device->tap("stateMainGpu/tbxNameHitArea");
        pass(1);
        const BitmapData shown = device->shot();
        const drive::Node box = device->node("stateAskNameGpu/msg");
        const Rect popup = device->node("stateAskNameGpu/popup").rect;
        g().stateAskNameGpu->msg->setText("");
        device->step(1, 0);

        const std::optional<Rect> ink = changes(shown, device->shot(), popup);
        ASSERT_TRUE(ink) << name;
        EXPECT_TRUE(within(*ink, box.rect)) << name;
        // The box has room for two lines, and a name that wraps fills both.
        EXPECT_LT(ink->height, box.rect.height / 2) << name;
        EXPECT_GT(ink->width, box.rect.width / 2) << name;
        EXPECT_GT(box.rect.right() - ink->right(), SLICED_GAP * pixel()) << name;
    }
}

}  // namespace
}  // namespace test
