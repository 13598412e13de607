#pragma once

#include <string>
#include <string_view>

#include "support/TestRun.h"

namespace test {

inline constexpr const char* SIGNING_KEY = "testkey123";
inline constexpr const char* LEADERBOARD_ID = "grp.3092.07.Flitwen.HighScores";

// A settings file that sends every request of the game to one server.
class ServerSettings {
public:
    // Each url ends in "/". The score calls go to `scoreUrl`, and the rest to `url`; a server
    // over https is trusted through `trustFile`.
    explicit ServerSettings(std::string_view url, std::string_view trustFile = {});
    ServerSettings(std::string_view scoreUrl, std::string_view url, std::string_view trustFile);

    // For a device's --settings.
    std::string file() const { return folder / "settings.toml"; }
    // For a test without a device: adds the keys to the run's Settings.
    void apply() const;

private:
    TempFolder folder;
};

}  // namespace test
