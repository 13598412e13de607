/*
 * Maps the name of each target to the function that makes it, and gives the targets a check that
 * turns a broken claim into an exception.
 */
#include "targets/Target.h"

#include <stdexcept>

#include "platform/base/Text.h"

namespace fuzz {

// Throws std::logic_error, so a target must not call it inside a try block that catches that type.
void Target::require(bool holds, std::string_view claim) {
    if (!holds) throw std::logic_error(platform::concat("not so: ", claim));
}

const std::map<std::string, TargetFactory>& targets() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It holds functions only; no target is made here.
    static const std::map<std::string, TargetFactory> ALL = {
        {"save", makeSaveTarget},
        {"pack", makePackTarget},
        {"symbol", makeSymbolTarget},
        {"atlas", makeAtlasTarget},
        {"font", makeFontTarget},
        {"strings", makeStringTableTarget},
        {"json", makeJsonTarget},
        {"leaderboard", makeLeaderboardTarget},
        {"house_ad", makeHouseAdTarget},
        {"house_ad_picture", makeHouseAdPictureTarget},
        {"picture", makePictureTarget},
        {"sound_pack", makeSoundPackTarget},
        {"sound_settings", makeSoundSettingsTarget},
        {"checkpoints", makeCheckPointTarget},
        {"settings", makeSettingsTarget},
        {"geolocation", makeGeolocationTarget},
        {"version", makeVersionTarget},
        {"score_report", makeScoreReportTarget},
    };
    return ALL;
}

}  // namespace fuzz
