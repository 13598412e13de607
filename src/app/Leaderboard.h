#pragma once

#include <memory>
#include <optional>
#include <string>

namespace flitwen {

// STUB: only what the shell calls.
class Leaderboard {
public:
    Leaderboard(std::string, std::string, std::string) {}
    void updateUser(std::string, std::string) {}
};

}  // namespace flitwen
