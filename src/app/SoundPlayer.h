/*
 * Names the game's sounds by string ids and gives access to the shared player. SOUND_TABLE ties
 * each of these ids to a file and a volume, and play takes an id, so a new sound needs both a
 * constant here and a row there.
 */
#pragma once

#include <string_view>

#include "zel/sounds/SoundPlayerBase2.h"

namespace flitwen {

// The game's one sound player and its sound ids. Music and effects start switched on.
class SoundPlayer final : public zel::SoundPlayerBase2 {
public:
    static constexpr std::string_view BGM_GAME = "BGM_GAME";
    static constexpr std::string_view SOUND_HIT = "SOUND_HIT";
    static constexpr std::string_view SOUND_POINT = "SOUND_POINT";
    static constexpr std::string_view SOUND_MENU_TRANSITION = "SOUND_MENU_TRANSITION";
    static constexpr std::string_view SOUND_FLAP = "SOUND_FLAP";
    static constexpr std::string_view SOUND_HIT_DUCK_SCREAM = "SOUND_HIT_DUCK_SCREAM";
    static constexpr std::string_view SOUND_GHOST = "SOUND_GHOST";
    static constexpr std::string_view SOUND_START = "SOUND_START";
    static constexpr std::string_view SOUND_BUY = "SOUND_BUY";
    static constexpr std::string_view SOUND_BTN = "SOUND_BTN";
    static constexpr std::string_view SOUND_EQUIP = "SOUND_EQUIP";

    static SoundPlayer& i();

    // An object made directly is not the one that i() returns.
    SoundPlayer();
};

}  // namespace flitwen
