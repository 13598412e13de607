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
    const int launches = device->state()["save"]["KEY_NUM_LAUNCHES"].asInt();

    launch();
    stepUntilGone("launch");
    EXPECT_EQ(device->state()["save"]["KEY_NUM_LAUNCHES"], Value(launches + 1));
}

}  // namespace
}  // namespace test
