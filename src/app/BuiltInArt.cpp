/*
 * Builds a sprite from the compiled-in tables: it finds the layout by its exact class name, then
 * decodes each member's picture and adds it in table order.
 */
#include "app/BuiltInArt.h"

#include <algorithm>
#include <stdexcept>

#include "app/BuiltInArtData.h"
#include "app/PictureMember.h"
#include "platform/base/Text.h"
#include "platform/codec/Picture.h"

namespace flitwen {

std::shared_ptr<classic::Sprite> builtInSymbol(std::string_view className) {
    const auto layouts = builtInLayouts();
    const auto layout = std::ranges::find(layouts, className, &BuiltInLayout::className);
    if (layout == layouts.end()) {
        throw std::invalid_argument(platform::concat("no built-in symbol ", className));
    }

    auto symbol = std::make_shared<classic::Sprite>();
    symbol->className = className;
    for (const BuiltInMember& member : layout->members) {
        // Decoded anew on each call, so instances share no picture from here.
        const auto picture = platform::Picture::decode(member.png);
        picture->className = member.pictureName;
        // The box gives the size on screen, since the picture itself is always at 1x.
        classic::Sprite& holder = addPictureMember(*symbol, picture, member.box);
        holder.setName(member.name);
        holder.setAlpha(member.alpha);
    }
    return symbol;
}

}  // namespace flitwen
