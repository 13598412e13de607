#pragma once

#include <cstdint>
#include <string_view>

#include "platform/classic/Sprite.h"

// The pictures and inks that make the stand-ins look like the rest of the game. They are laid out
// in the art's own pixels, "units", and magnified as the game's art is.
namespace platform::StandInArt {

inline constexpr uint32_t INK = 0x2B1D3A;
inline constexpr uint32_t WOOD_OUTLINE = 0x4A2C2A;
inline constexpr uint32_t WOOD = 0xA8693F;
inline constexpr uint32_t CREAM_SHADE = 0xEBCB97;
inline constexpr uint32_t CREAM_LIGHT = 0xFFF9E6;
inline constexpr uint32_t GOLD = 0xFFB23E;
inline constexpr uint32_t GOLD_LIGHT = 0xFFDF4F;
inline constexpr uint32_t VIOLET_DARK = 0x55287F;

enum class Anchor { top, center, bottom };

// A sprite that holds one picture of the application folder's "standins". Throws when the picture
// is missing or damaged.
classic::SpritePtr sprite(std::string_view pictureName);

// Device pixels to a unit.
double scale();

// Magnifies a child of the stage and puts it into the play area, centred from left to right.
void place(classic::DisplayObject& object, Anchor anchor);

// A filled rectangle inside an outline of one unit.
void drawBox(classic::Graphics& graphics, const Rect& box, uint32_t fill, uint32_t outline);

}  // namespace platform::StandInArt
