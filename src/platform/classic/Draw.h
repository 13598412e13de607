#pragma once

#include "platform/base/BitmapData.h"

namespace classic {

class DisplayObject;

// From `high` up, edges are finer and a smoothed picture that shrinks is averaged, not sampled.
enum class Quality { low, medium, high, best, high16x16 };

// Blends an object and its children over `target`. The object's own place, scale, rotation, alpha
// and visibility do not count, only `transform`. `smoothing` smooths every picture in it.
void draw(platform::BitmapData& target, const DisplayObject& source,
          const platform::Matrix& transform = {}, bool smoothing = false,
          Quality quality = Quality::best);

void draw(platform::BitmapData& target, const platform::BitmapData& source,
          const platform::Matrix& transform = {}, bool smoothing = false,
          Quality quality = Quality::best);

}  // namespace classic
