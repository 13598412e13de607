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
    // `url` ends in "/".
    explicit ServerSettings(std::string_view url);

    // For a device's --settings.
    std::string file() const { return folder / "settings.toml"; }
    // For a test without a device: adds the keys to the run's Settings.
    void apply() const;

private:
    TempFolder folder;
};

}  // namespace test
