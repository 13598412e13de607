#pragma once

#include <string_view>

namespace flitwen {

// The hook through which the screens report moments worth a reward. No rewards service is
// connected, so every report is dropped.
class KiipHandlerBase {
public:
    static constexpr std::string_view MOMENT_ID_BUY_BIRD = "Buying a Bird";
    static constexpr std::string_view MOMENT_ID_BUY_NEST = "Buying a Nest";
    static constexpr std::string_view MOMENT_ID_INCREASE_MAX_DOUBLE_COINS =
        "Increasing Max Double Coins";
    static constexpr std::string_view MOMENT_ID_NEW_HIGHSCORE = "Beating High Score";
    static constexpr std::string_view MOMENT_ID_GAME_PLAY = "For Playing";
    static constexpr std::string_view MOMENT_ID_SHARE = "For Sharing";

    virtual ~KiipHandlerBase() = default;

    // A value of -1 is none.
    virtual void saveMoment(std::string_view /*momentID*/, int /*value*/ = -1) {}

    // True while the service's own popup is on the screen.
    bool isPoptartDisplaying = false;
};

}  // namespace flitwen
