/*
 * Films a few frames at a time and marks those in which a new file appears in the documents
 * folder. The taker is driven by the juggler alone, except where a test calls saveShot() itself.
 */
#include <gmock/gmock.h>

#include "platform/classic/Stage.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "support/TestRun.h"
#include "zel/utils/Juggler.h"
#include "zel/utils/ScreenshotTaker.h"

namespace zel {
namespace {

namespace Files = platform::Files;

struct ScreenshotTakerTest : testing::Test {
    // A character for each frame: 'S' where a shot was taken.
    std::string film(int frames, double seconds) {
        std::string marks;
        for (int frame = 0; frame < frames; ++frame) {
            const size_t before = Files::list(documents).size();
            juggler.update(seconds);
            marks += Files::list(documents).size() > before ? 'S' : '.';
        }
        return marks;
    }

    test::TestRun run;
    const std::string documents = platform::Device::i().documentsFolder;
    Juggler juggler;
    ScreenshotTaker taker{classic::Stage::i(), juggler, 4, 6};
};

TEST_F(ScreenshotTakerTest, ShotsWaitForTheIntervalAndCostTheNextFrame) {
    taker.turnAutoShot(true, 1);
    // The interval has to be exceeded, so the first shot comes at 1.5 seconds. The frame after it
    // is lost, and three more lead to the next shot.
    EXPECT_EQ(film(9, 0.5), "..S...S..");
    taker.turnAutoShot(true, 1);
    EXPECT_EQ(film(3, 0.5), "..S") << "switching on again starts one new countdown";
    taker.turnAutoShot(true, 0);
    EXPECT_EQ(film(4, 0.5), ".S.S");
    taker.turnAutoShot(false);
    EXPECT_EQ(film(4, 0.5), "....");
}

TEST_F(ScreenshotTakerTest, AVetoedShotIsTakenAsSoonAsItIsAllowed) {
    bool allowed = false;
    taker.checker = [&allowed] { return allowed; };
    taker.turnAutoShot(true, 1);
    EXPECT_EQ(film(4, 0.5), "....");
    allowed = true;
    // The interval has long passed and the shot is still due, so a hundredth of a second is
    // enough.
    EXPECT_EQ(film(1, 0.01), "S");
}

TEST_F(ScreenshotTakerTest, AShotThatCannotBeWrittenIsLogged) {
    Files::remove(documents);
    // A file in place of the folder makes the write fail, and saveShot() must not throw.
    Files::write(documents, {});
    const test::LogCapture log;
    taker.saveShot();
    EXPECT_TRUE(log.contains("[ScreenshotTaker::saveShot]"));
}

}  // namespace
}  // namespace zel
