/*
 * Holds the root of the list, answers whether anything in it would paint, and composes full
 * screenshots in the order in which the layers lie.
 */
#include "platform/classic/Stage.h"

#include "platform/base/RunScoped.h"
#include "platform/host/Device.h"

namespace classic {
namespace {

bool drawsAnything(const DisplayObject& object) {
    if (!object.shows()) return false;
    // An object without a painted area may still have children that paint, so only a sprite's
    // children can settle it from here on.
    if (!object.paintedArea().isEmpty()) return true;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    return sprite && std::ranges::any_of(sprite->children(), [](const DisplayObjectPtr& child) {
               return drawsAnything(*child);
           });
}

}  // namespace

Stage& Stage::i() {
    return platform::runScoped<Stage>();
}

int Stage::fullScreenWidth() const {
    return platform::Device::i().screenWidth;
}

int Stage::fullScreenHeight() const {
    return platform::Device::i().screenHeight;
}

bool Stage::hasVisibleContent() const {
    return drawsAnything(*this);
}

void Stage::capture(platform::BitmapData& target) const {
    // The colour carries no alpha of its own: 0xFFFFFF becomes 0xFFFFFFFF, an opaque ground for
    // the two layers drawn over it.
    target.fillRect(target.rect(), 0xFF000000 | color);
    drawScene(target);
    draw(target, *this, {}, false, quality);
}

}  // namespace classic
