#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"

namespace bake {

// Plays a recipe. The result is exactly as long as the recipe, has the recipe's peak level, and
// begins and ends in silence.
Audio synthesise(const Recipe& recipe);

}  // namespace bake
