/*
 * Loads pictures from a local server through one loader and checks its two signals, the requests
 * made and the cached file. The fixture counts completions and failures, and loads run to their
 * end in settle, so results may be checked after that.
 */
#include <gmock/gmock.h>

#include "platform/codec/Picture.h"
#include "platform/host/Files.h"
#include "platform/host/HttpRequest.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"
#include "zel/vantrel/VantrelImageLoader.h"

namespace {

namespace Files = platform::Files;
using testing::IsEmpty;

constexpr double MAX_PIXELS = 1e6;

std::string png(int width) {
    return std::string(platform::asText(platform::Picture::encodePng({width, 10})));
}

class VantrelImageLoaderTest : public testing::Test {
protected:
    VantrelImageLoaderTest() {
        loader.onComplete.add([this] { ++completed; });
        loader.onError.add([this] { ++failed; });
        server.reply("/a.png", png(30));
    }

    void load(const std::string& url) { loader.load({1, 1, url, "a.png"}, MAX_PIXELS, {}); }

    // Finished requests are followed by a frame, three times over, so that work begun in one
    // frame, such as a download after a cache read, can finish in a later one.
    void settle() {
        for (int frames = 0; frames < 3; ++frames) {
            ASSERT_TRUE(platform::HttpRequest::settle());
            run.step();
        }
    }

    test::TestRun run;
    test::LoopbackServer server;
    zel::VantrelImageLoader loader;
    int completed = 0;
    int failed = 0;
};

// A refused address ends in one failure, whether the load before it was still reading its cached
// copy or still downloading: that picture is not reported, nor fetched again, nor cached anew.
TEST_F(VantrelImageLoaderTest, ALoadOfARefusedAddressLeavesNothingOfTheLoadBefore) {
    // The cached picture is 20 wide and the served one 30, so a cache overwritten by a download
    // would show in the bytes.
    const std::string cached = png(20);
    for (const bool isCached : {true, false}) {
        Files::remove(Files::storagePath("a.png"));
        if (isCached) Files::write(Files::storagePath("a.png"), platform::asBytes(cached));
        completed = failed = 0;
        load(server.url("/a.png"));
        load("http://user:pw@127.0.0.1/a.png");
        settle();
        EXPECT_EQ(completed, 0) << isCached;
        EXPECT_EQ(failed, 1) << isCached;
        EXPECT_THAT(server.takeRequests(), IsEmpty()) << isCached;
        EXPECT_EQ(Files::exists(Files::storagePath("a.png")), isCached);
        if (isCached) {
            EXPECT_EQ(Files::readText(Files::storagePath("a.png")), cached);
        }
    }

    // After a refused address the same loader still loads, reports and caches a picture.
    load(server.url("/a.png"));
    settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Files::readText(Files::storagePath("a.png")), png(30));
}

}  // namespace
