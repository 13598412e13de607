#pragma once

#include <string_view>

#include "app/SoundPlayer.h"

// Every sound of the game, with the file and volume it has unless the sound settings say otherwise.
namespace flitwen {

inline constexpr std::string_view SOUND_PACK_NAME = "sounds.qx";
inline constexpr std::string_view SOUND_SETTINGS_NAME = "flitwen_sound.sav";

struct SoundTableRow {
    // The caption in the tuning panel, and the key in the sound settings.
    std::string_view label;
    std::string_view id = {};
    std::string_view folder = {};
    std::string_view file = {};
    int volume = 0;  // percent
    bool isBgm = false;

    constexpr bool isHeader() const { return id.empty(); }
};

inline constexpr SoundTableRow SOUND_TABLE[] = {
    {"BGM"},
    {"인게임BGM", SoundPlayer::BGM_GAME, "sounds/bgm/", "flitwen_theme.mp3", 12, true},
    {"SE"},
    {"날개짓", SoundPlayer::SOUND_FLAP, "sounds/effects/flap/", "flap.mp3", 100},
    {"충돌", SoundPlayer::SOUND_HIT, "sounds/effects/hit/", "hit.mp3", 35},
    {"충돌오리소리", SoundPlayer::SOUND_HIT_DUCK_SCREAM, "sounds/effects/hit_duck_scream/",
     "hit_duck_scream.mp3", 100},
    {"점수획득", SoundPlayer::SOUND_POINT, "sounds/effects/point/", "point.mp3", 72},
    {"화면전환", SoundPlayer::SOUND_MENU_TRANSITION, "sounds/effects/menu_transition/",
     "menu_transition.mp3", 20},
    {"유령", SoundPlayer::SOUND_GHOST, "sounds/effects/ghost/", "ghost.mp3", 100},
    {"시작", SoundPlayer::SOUND_START, "sounds/effects/start/", "start.mp3", 30},
    {"버튼", SoundPlayer::SOUND_BTN, "sounds/effects/btn/", "btn.mp3", 200},
    {"구입", SoundPlayer::SOUND_BUY, "sounds/effects/buy/", "buy.mp3", 70},
    {"장착", SoundPlayer::SOUND_EQUIP, "sounds/effects/equip/", "equip.mp3", 130},
};

}  // namespace flitwen
