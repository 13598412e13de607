/*
 * Blends an object tree or a single picture onto a target through a Canvas that lives for one
 * call; smoothing goes to the Canvas for a tree, to drawPicture otherwise.
 */
#include "platform/classic/Draw.h"

#include "platform/classic/Canvas.h"

namespace classic {

void draw(platform::BitmapData& target, const DisplayObject& source,
          const platform::Matrix& transform, bool smoothing, Quality quality) {
    Canvas(target, quality, smoothing).drawTree(source, transform);
}

void draw(platform::BitmapData& target, const platform::BitmapData& source,
          const platform::Matrix& transform, bool smoothing, Quality quality) {
    Canvas(target, quality).drawPicture(source, transform, smoothing);
}

}  // namespace classic
