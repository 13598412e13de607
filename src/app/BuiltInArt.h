#pragma once

#include <memory>
#include <string_view>

#include "platform/classic/Sprite.h"

namespace flitwen {

// A new instance of a symbol that is compiled into the program, for use before or without the
// asset packs: "StateLaunch_320_480" and its four sisters, "Monster_01", "Numbers_A", "Numbers_B".
// Throws std::invalid_argument for any other name.
std::shared_ptr<classic::Sprite> builtInSymbol(std::string_view className);

}  // namespace flitwen
