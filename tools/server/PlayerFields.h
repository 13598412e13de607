#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// What the leaderboard keeps of a player's fields, written and read by the same rules, so that
// neither a client nor a row stored before the rules can make a page longer than the game takes.

// The game shows at most this many UTF-16 code units of a name.
inline constexpr size_t MAX_NAME_UNITS = 64;
// The game's own player id: "01234567-89AB-CDEF-0123-456789ABCDEF".
inline constexpr size_t GUID_LENGTH = 36;
// The game's one leaderboard id has 30 characters.
inline constexpr size_t MAX_LEADERBOARD_ID_LENGTH = 48;

// Upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by "-".
bool isPlayerGuid(std::string_view text);
// Letters, digits, ".", "_" and "-", at most MAX_LEADERBOARD_ID_LENGTH of them.
bool isLeaderboardId(std::string_view text);
// Without the characters that XML cannot carry, and cut after at most MAX_NAME_UNITS UTF-16 code
// units, never inside a pair of them.
std::string keptName(std::string_view utf8);

}  // namespace server
