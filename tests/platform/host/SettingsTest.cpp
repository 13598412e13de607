/*
 * Lays an override file over the application's settings.toml, both written anew by the fixture's
 * load, and checks the merged values, the typed getters and the errors.
 */
#include <gmock/gmock.h>

#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "support/TestRun.h"

namespace platform {
namespace {

using namespace testing;

struct SettingsTest : Test {
    void load(std::string_view overrides) {
        Files::write(Files::applicationPath("settings.toml"),
                     asBytes("[server]\nurl = 'a'\nkey = 4702615389\nhosts = ['x', 'y']\n"));
        Files::write(run.folder / "mine.toml", asBytes(overrides));
        Settings::i().load(run.folder / "mine.toml");
    }

    test::TestRun run;
};

TEST_F(SettingsTest, TheOverrideFileReplacesSingleKeys) {
    test::LogCapture log;
    // Only url changes; key and hosts keep the values of the base file. The misspelt ulr is logged
    // and does not stop the load.
    load("server.url = 'b'\nserver.ulr = 'c'");
    EXPECT_TRUE(log.contains("mine.toml: server.ulr is not a known setting"));
    EXPECT_FALSE(log.contains("server.url"));
    EXPECT_EQ(Settings::i().text("server.url"), "b");
    // The number is above 4294967295, so it would not survive a 32-bit integer.
    EXPECT_EQ(Settings::i().integer("server.key"), 4702615389);
    EXPECT_THAT(Settings::i().texts("server.hosts"), ElementsAre("x", "y"));
    EXPECT_THROW(Settings::i().text("server.key"), SettingsError);
    EXPECT_THROW(Settings::i().text("server.port"), SettingsError);
}

TEST_F(SettingsTest, ABadFileGivesOneLineWithItsPlace) {
    for (const char* text : {"[server]\nurl = 'open\n", "[server]\nkey = 'secret'", "\nhosts = [1]",
                             "\nratio = 0.5"}) {
        EXPECT_THAT([&] { load(text); },
                    ThrowsMessage<SettingsError>(
                        AllOf(HasSubstr("mine.toml:2: "), Not(ContainsRegex("\n|secret")))));
    }
    EXPECT_THAT([&] { Settings::i().load("absent.toml"); },
                ThrowsMessage<SettingsError>(HasSubstr("absent.toml")));
}

}  // namespace
}  // namespace platform
