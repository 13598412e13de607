/*
 * Launches the app on a simulated device and watches its start-up frame by frame. One test follows
 * the launch count over two launches, the other compares the launch screen with the menu behind it
 * during the cross-fade.
 */
#include <optional>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "Journey.h"

namespace test {
namespace {

using platform::Value;
using StartUpTest = Journey;

TEST_F(StartUpTest, TheLaunchScreenGivesWayToTheGameAndTheSaveOutlivesTheRun) {
    options.screen = {720, 1280};
    launch();
    EXPECT_EQ(device->state()["viewport"], Value(Value::Array{640, 1136}));
    EXPECT_EQ(device->node("launch/bar").rect.width, 0);

    stepUntilGone("launch");
    EXPECT_THAT(device->state()["sounds"].elements(), testing::SizeIs(1));
    // The count is read from the first launch, so the test needs no fixed starting value; the
    // second launch must add exactly 1.
    const int launches = device->state()["save"]["KEY_NUM_LAUNCHES"].asInt();

    launch();
    stepUntilGone("launch");
    EXPECT_EQ(device->state()["save"]["KEY_NUM_LAUNCHES"], Value(launches + 1));
}

// Where the launch screen, on the classic list, or the game's screens show that picture first.
std::optional<platform::Rect> placeOf(const std::vector<drive::Node>& nodes,
                                      std::string_view picture, bool onLaunchScreen) {
    // The first match in tree order wins. A path such as "classic/title" counts as the launch
    // screen, and all others as the game's.
    for (const drive::Node& node : nodes) {
        if (node.picture == picture && node.path.starts_with("classic/") == onLaunchScreen) {
            return node.rect;
        }
    }
    return std::nullopt;
}

TEST_F(StartUpTest, TitleNestAndBirdStayInPlaceAsTheLaunchScreenFadesIntoTheMenu) {
    const platform::ScreenSize viewports[] = {{1536, 2048}, {1280, 1920}, {960, 1704}, {768, 1024},
                                              {640, 1136},  {640, 960},   {320, 480}};
    for (const platform::ScreenSize& viewport : viewports) {
        SCOPED_TRACE(platform::concat(viewport.width, 'x', viewport.height));
        options.screen = viewport;
        launch();
        // The launch screen stays fully opaque until the cross-fade starts, and the limit of 600
        // frames keeps a fade that never starts from looping forever.
        for (int frame = 0; device->node("launch").alpha == 1; ++frame) {
            ASSERT_LT(frame, 600) << "no cross-fade";
            run(1);
        }
        for (int frame = 0; isShown("launch"); ++frame) {
            const std::vector<drive::Node> nodes = device->tree();
            for (const char* picture : {"title", "nest_0", "Bird_Love_1"}) {
                const auto onLaunch = placeOf(nodes, picture, true);
                // Two empty results would compare equal, so the picture must first be found on the
                // launch screen.
                ASSERT_TRUE(onLaunch) << picture;
                EXPECT_EQ(onLaunch, placeOf(nodes, picture, false))
                    << picture << " frame " << frame;
            }
            run(1);
        }
    }
}

}  // namespace
}  // namespace test
