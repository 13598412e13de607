#pragma once

#include "platform/classic/Bitmap.h"
#include "platform/classic/Sprite.h"

namespace flitwen {

// Adds a picture to a symbol in the form that both the export and the classic importer expect: a
// container that holds the one bitmap and is stretched, without smoothing, over the box.
inline classic::Sprite& addPictureMember(classic::Sprite& symbol, platform::BitmapDataPtr picture,
                                         const platform::Rect& box) {
    const auto member = symbol.emplaceChild<classic::Sprite>();
    member->emplaceChild<classic::Bitmap>(std::move(picture));
    member->setPosition(box.x, box.y);
    member->setWidth(box.width);
    member->setHeight(box.height);
    return *member;
}

}  // namespace flitwen
