/*
 * Flies the bird through real launches of the game and checks motion, steering, scoring, camera,
 * sky, pictures, repeatability and memory use. Keys and touches go in through the device, time
 * advances by a given number of frames of a given length, and results are read back from the game
 * state, the node tree or the flight objects. Flaps need more than eight frames between them, so
 * tests that flap repeatedly run nine or ten. Collisions are switched off where a crash would end
 * the flight early.
 */
#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "fw/play/StateGameGpu.h"
#include "platform/base/Numbers.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Painter.h"
#include "support/AllocationCounter.h"
#include "support/Tally.h"

namespace test {
namespace {

namespace KeyCode = platform::KeyCode;
using flitwen::Disk;
using platform::Value;

constexpr double FRAME = drive::TestDevice::FRAME_SECONDS;

class FlightTest : public Journey {
protected:
    // Reads the state anew on each call, so values before and after a step can be compared.
    double bird(std::string_view field) { return gameState()["bird"][field].asNumber(); }

    // Presses and releases with no frame between.
    void touch(platform::Point at) {
        device->down(at);
        device->up(at);
    }
};

TEST_F(FlightTest, FollowsTheExactPathAtAnyFrameRateAndScale) {
    // Each leg continues from the end of the one before; key 0 means no flap, and seconds is the
    // length of one frame. The first two legs together and the last one both follow a flap to the
    // right, and end with equal vx, vy and rotation, though one takes 10 frames of FRAME and the
    // other 7 of 0.023 seconds.
    struct Leg {
        int key, frames;
        double seconds, x, y, vx, vy, rotation;
    };
    // clang-format off
    const Leg path[] = {
        {KeyCode::RIGHT, 1, FRAME, 162.34500000000003, 354.26, 3.5174999999999996, -5.61, -1.042721878368537},
        {0, 9, FRAME, 192.70319420685877, 316.3699999999999, 3.242627014223613, -2.910000000000002, -0.7853981633974483},
        {KeyCode::LEFT, 12, FRAME, 152.7622507905216, 271.2499999999998, -3.1558616793289382, -2.0100000000000025, 0.6202494859828214},
        {0, 1, 0.5, 69.16169809712261, 349.77999999999935, -2.3845215350123734, 7.289999999999995, 5.055412920805393},
        {KeyCode::RIGHT, 7, 0.023, 100.7840166325734, 309.11999999999927, 3.242627014223613, -2.910000000000002, -0.7853981633974483},
    };
    // clang-format on
    for (const int scale : {1, 2, 4}) {
        options.screen = {320 * scale, 480 * scale};
        launchToGame();
        for (const Leg& leg : path) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", x " << leg.x);
            if (leg.key) device->key(leg.key);
            device->step(leg.frames, leg.seconds);
            // Exact equality holds because the scales are powers of two, and multiplying by them
            // does not round a double. Rotation is an angle and is not scaled.
            EXPECT_EQ(bird("x"), leg.x * scale);
            EXPECT_EQ(bird("y"), leg.y * scale);
            EXPECT_EQ(bird("vx"), leg.vx * scale);
            EXPECT_EQ(bird("vy"), leg.vy * scale);
            EXPECT_DOUBLE_EQ(bird("rotation"), leg.rotation);
        }
    }
}

TEST_F(FlightTest, TakesNoFlapUntilMoreThanEightFramesHavePassed) {
    launchToGame();
    device->key(KeyCode::RIGHT);
    // Exactly eight frames of a sixtieth is still too soon, so the left flap is ignored and the
    // bird keeps going right. One millisecond more is enough.
    device->step(1, 8.0 / 60);
    device->key(KeyCode::LEFT);
    EXPECT_GT(bird("vx"), 0);
    device->step(1, 0.001);
    device->key(KeyCode::LEFT);
    EXPECT_LT(bird("vx"), 0);
}

TEST_F(FlightTest, DividesLeftFromRightAtTheMiddleOfAScreenWithSideMargins) {
    options.screen = {740, 960};
    launchToGame();
    device->setCollisions(false);
    // The middle of 740 is 370, so 372 and 368 fall just either side of it, while 730 and 10 lie
    // close to the outer edges.
    for (const auto& [x, left] : {std::pair{372, false}, {368, true}, {730, false}, {10, true}}) {
        touch({static_cast<double>(x), 700});
        EXPECT_EQ(bird("vx") < 0, left) << x;
        // Ten frames outlast the wait between flaps, so the next touch counts.
        run(10);
    }
}

TEST_F(FlightTest, ComesBackOnTheOtherSide) {
    options.screen = {320, 480};
    launchToGame();
    flitwen::BirdGpu& resting = *flitwen::G::i().stateGameGpu->flight.bird;
    // The bird may go 15 beyond either edge of the 320 wide screen, limits included. Past them it
    // moves by the full width and keeps its fraction: -15.5 + 320 = 304.5 and 335.5 - 320 = 15.5.
    for (const auto& [from, to] :
         {std::pair{-15., -15.}, {-15.5, 304.5}, {335, 335}, {335.5, 15.5}}) {
        resting.setX(from);
        // No flap has been made, so the bird has no sideways speed and x changes only by wrapping.
        run(1);
        EXPECT_EQ(resting.x(), to);
    }
}

TEST_F(FlightTest, ScoresEachLineWhileTheCameraOnlyRises) {
    presetSave([](Disk& disk) {
        disk.setNests({"NestItem_0", "NestItem_1"});
        disk.setBirds({"Bird_Love", "Bird_OrangeEagle"});
    });
    launchToGame();
    EXPECT_TRUE(isShown("imgTutorialLeft"));
    EXPECT_FALSE(isShown("numericScore"));

    flyTo(11);
    EXPECT_EQ(gameState()["score"], 18);
    EXPECT_EQ(textAt("numericScore"), "18");
    EXPECT_TRUE(isSounding("SOUND_POINT"));
    // Lines lie 260 apart, the first at 252. After eleven the bird is above the eleventh at -2348
    // and still below the twelfth at -2608.
    EXPECT_LT(bird("y"), 252 - 10 * 260);
    EXPECT_GT(bird("y"), 252 - 11 * 260);
    // While it climbs, the camera holds the bird at 568, half of the 1136 high screen.
    EXPECT_EQ(bird("y") + gameState()["worldY"].asNumber(), 568);
    EXPECT_FALSE(isShown("imgTutorialLeft"));
    EXPECT_FALSE(isShown("nest"));

    device->setCollisions(false);
    run(15);
    // The camera's height is noted before the fall and must not follow the bird down.
    const Value highest = gameState()["worldY"];
    fall();
    EXPECT_EQ(gameState()["worldY"], highest);
}

TEST_F(FlightTest, ScoresOneLineAFrame) {
    launchToGame();
    device->setCollisions(false);
    // This puts the bird at -9, just past the lines at 252 and -8 in one jump. They are counted
    // over two frames, and the third frame finds nothing more to add.
    flitwen::G::i().stateGameGpu->flight.bird->setY(252 - 261);
    for (const int lines : {1, 2, 2}) {
        run(1);
        EXPECT_EQ(gameState()["rawScore"], lines);
    }
}

TEST_F(FlightTest, AlwaysHasSkyFromEdgeToEdge) {
    launchToGame();
    // The reference stays valid because the game is not launched again.
    const auto& layer = *flitwen::G::i().stateGameGpu->layerClouds;
    flyTo(10);
    // From 10 to 59 lines is a climb of 12740, more than eleven sheets of 1136, so sheets have to
    // be used again along the way.
    for (int lines = 11; lines < 60; ++lines) {
        flyTo(lines);
        for (const double edge : {0, 1136}) {
            EXPECT_TRUE(std::ranges::any_of(layer.children(), [&](const auto& sheet) {
                // The layer moves and the sheets lie within it, so a sheet's top on the screen is
                // the sum of both.
                const double top = layer.y() + sheet->y();
                return sheet->visible() && top <= edge && edge <= top + 1136;
            })) << lines;
        }
    }
}

TEST_F(FlightTest, ShowsTheEquippedBirdAndNestOrElseTheFirst) {
    presetSave([](Disk& disk) {
        disk.setEquipBird("Bird_Toucan");
        // No such nest exists, so the first one has to appear.
        disk.setEquipNest("NoSuchNest");
    });
    launchToMenu();
    EXPECT_THAT(device->node("bird/0").picture.value(), testing::HasSubstr("Bird_Toucan_1"));
    EXPECT_THAT(device->node("nest").picture.value(), testing::HasSubstr("nest_0"));
}

TEST_F(FlightTest, BeatsItsWingsAFrameAtATimeAndFacesItsFlap) {
    launchToGame();
    // The picture's name ends in its frame number, 0 to 2.
    const auto wing = [this] { return device->node("bird/0").picture.value().back() - '0'; };
    // A frame of 0.35 seconds still turns just one picture, and the next frame turns another
    // though no time passes.
    for (const double seconds : {0.1, 0.1, 0.1, 0.35, 0.0}) {
        const int before = wing();
        device->step(1, seconds);
        EXPECT_EQ(wing(), (before + 1) % 3);
    }
    device->key(KeyCode::LEFT);
    // A negative scale mirrors the picture to face left, and the second bird has to turn with the
    // first.
    EXPECT_EQ(device->node("bird/0").object->scaleX(), -2);
    EXPECT_EQ(device->node("bird2/0").object->scaleX(), -2);
}

TEST_F(FlightTest, IsTheSameForTheSameSeedAndTaps) {
    const auto play = [this](uint64_t seed) {
        // The seed has to be set before the launch that uses it.
        options.seed = seed;
        // A first launch makes draws that later ones do not.
        presetSave([](Disk& disk) { disk.clear(); });
        launchToGame();
        playGame(12);
        return gameState();
    };
    const Value first = play(7);
    EXPECT_EQ(play(7), first);
    // Only the monsters are compared, since other values, such as the score, could agree for two
    // seeds.
    EXPECT_NE(play(8)["monsters"], first["monsters"]);
}

TEST_F(FlightTest, AllocatesNothing) {
    launchToGame();
    // The start-up's requests end whenever the machine gets to them.
    ASSERT_TRUE(device->settle());
    device->setCollisions(false);
    // Not the window: the graphics driver allocates whenever it compiles another shader.
    Tally target;
    gpu::Engine& engine = *gpu::Engine::current();
    const auto fly = [&](int flaps) {
        for (int flap = 0; flap < flaps; ++flap) {
            // One touch in three goes left and the others right of the middle, at 320.
            touch({flap % 3 == 0 ? 100. : 500., 700});
            run(9);
            gpu::Painter painter(target, options.screen->width, options.screen->height);
            engine.stage().drawInto(painter, engine.viewPort());
            painter.flush();
        }
    };
    // The first tap sets up the game's opening fades.
    fly(1);
    // Counting starts here, after the warm-up flap, and covers updating as well as drawing.
    const AllocationCounter allocations;
    fly(400);
    EXPECT_EQ(allocations.count(), 0u);
    // These two checks make sure that the bird really climbed and that something was drawn, as an
    // idle game could pass without allocating.
    EXPECT_GT(gameState()["rawScore"].asInt(), 110);
    EXPECT_GT(target.quads, 0);
}

}  // namespace
}  // namespace test
