/*
 * Serves a version file from a scripted server and checks whether VersionChecker raises G's
 * needToUpdate flag.
 */
#include <gmock/gmock.h>

#include "app/G.h"
#include "app/VersionChecker.h"
#include "servers/ScriptedServer.h"

namespace {

using flitwen::G;

class VersionCheckerTest : public testing::Test {
protected:
    VersionCheckerTest() { server.settings.apply(); }

    bool offersUpdate(const std::string& file) {
        server.reply("/config/flitwen_version_android.txt", file);
        // The flag lives in the shared G, so an earlier answer would otherwise linger.
        G::i().needToUpdate = false;
        flitwen::VersionChecker checker;
        checker.startCheck();
        // The checker is still in scope while its request finishes.
        EXPECT_TRUE(platform::HttpRequest::settle());
        return G::i().needToUpdate;
    }

    test::TestRun run;
    test::ScriptedServer server;
};

TEST_F(VersionCheckerTest, OffersOnlyANewerVersionAndReadsNoFileFarLongerThanANumber) {
    EXPECT_TRUE(offersUpdate("107\n"));
    EXPECT_TRUE(offersUpdate("107.9"));
    EXPECT_FALSE(offersUpdate("106"));
    EXPECT_FALSE(offersUpdate("new"));
    // "107\n" shows that white space after the number does no harm, so only the length of 64 KiB
    // refuses this file.
    EXPECT_FALSE(offersUpdate("107" + std::string(64 << 10, ' ')));
}

}  // namespace
