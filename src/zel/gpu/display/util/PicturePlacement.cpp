/*
 * Converts the picture's box from member units to texture pixels for the pivot.
 */
#include "zel/gpu/display/util/PicturePlacement.h"

#include "platform/gpu/Image.h"

namespace zel {

void PicturePlacement::applyTo(gpu::Image& image) const {
    image.setWidth(member.width);
    image.setHeight(member.height);
    image.setPosition(member.x, member.y);
    if (!picture.isEmpty()) {
        // A box at -10, 50 wide, on a 100-pixel texture gives pivot 20.
        image.setPivotX(-picture.x * image.texture()->width() / picture.width);
        image.setPivotY(-picture.y * image.texture()->height() / picture.height);
    }
    image.setRotation(rotation);
}

}  // namespace zel
