#include "platform/extensions/StandInArt.h"

#include <cmath>

#include "platform/base/Text.h"
#include "platform/classic/Bitmap.h"
#include "platform/codec/Picture.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"

namespace platform::StandInArt {
namespace {

// The play area's width is split into this many units, which makes a unit relatively smaller on a
// tablet.
constexpr double PHONE_UNITS_ACROSS = 320;
constexpr double TABLET_UNITS_ACROSS = 384;
// Width to height; between a phone's 2:3 and a tablet's 3:4.
constexpr double TABLET_ASPECT_FROM = 0.7;

// The screen less its letterbox margins.
Rect playArea() {
    // Without a running engine the whole screen counts as the play area.
    if (const gpu::Engine* engine = gpu::Engine::current()) return engine->viewPort();
    const Device& device = Device::i();
    return {0, 0, static_cast<double>(device.screenWidth),
            static_cast<double>(device.screenHeight)};
}

}  // namespace

classic::SpritePtr sprite(std::string_view pictureName) {
    const Bytes file =
        Files::read(Files::applicationPath(concat("standins/", pictureName, ".png")));
    const BitmapDataPtr picture = Picture::decode(file);
    picture->className = pictureName;
    auto holder = std::make_shared<classic::Sprite>();
    holder->emplaceChild<classic::Bitmap>(picture);
    return holder;
}

double scale() {
    const Rect area = playArea();
    // At 750 by 1334 the limit is about 934, so it is a phone with a scale of about 2.34. At 1536
    // by 2048 the limit is about 1434, so it is a tablet with a scale of 4.
    const bool tablet = area.width > area.height * TABLET_ASPECT_FROM;
    return area.width / (tablet ? TABLET_UNITS_ACROSS : PHONE_UNITS_ACROSS);
}

void place(classic::DisplayObject& object, Anchor anchor) {
    // Scaled first, because the width and height read below have to be those of the magnified
    // object.
    object.setScale(scale());
    const Rect area = playArea();
    const double room = area.height - object.height();
    const double down = anchor == Anchor::top ? 0 : anchor == Anchor::center ? room / 2 : room;
    // Rounding down the screen keeps a banner at the bottom clear of the controls above it.
    object.setPosition(std::round(area.x + (area.width - object.width()) / 2),
                       std::ceil(area.y + down));
}

void drawBox(classic::Graphics& graphics, const Rect& box, uint32_t fill, uint32_t outline) {
    // The outline is a full rectangle that the fill covers except for its rim: a box of 10 by 10
    // gets a fill of 8 by 8.
    graphics.beginFill(outline).drawRect(box.x, box.y, box.width, box.height).endFill();
    graphics.beginFill(fill)
        .drawRect(box.x + 1, box.y + 1, box.width - 2, box.height - 2)
        .endFill();
}

}  // namespace platform::StandInArt
