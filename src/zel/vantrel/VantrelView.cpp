/*
 * Builds a house ad as a small display tree and later places it on the screen. The constructor
 * adds the border, the picture and the close button in that order, so that each lies over the one
 * before. `layOut` first fits the picture and then derives the border and the button from the box
 * that results. It measures the bitmap, so a picture has to be set before it, and another picture
 * needs another layout.
 */
#include "zel/vantrel/VantrelView.h"

#include <algorithm>
#include <cmath>

#include "platform/classic/Shape.h"
#include "zel/displays/BitmapUtil.h"

namespace zel {

using platform::BitmapData;
using platform::BitmapDataPtr;
using platform::Point;
using platform::Rect;

namespace {

// The close button's picture, in its own pixels.
constexpr int CIRCLE_RADIUS = 13;
constexpr int CIRCLE_LINE = 2;
// 13 + 2 = 15, so the button's bitmap is 30 pixels square, with room for the outline around the
// circle.
constexpr int CIRCLE_CENTER = CIRCLE_RADIUS + CIRCLE_LINE;
constexpr double CROSS_ARM = 0.35 * CIRCLE_RADIUS;

// Of the target box's shorter side, and of the fitted picture's.
constexpr double CLOSE_BUTTON_SIZE = 0.08;
constexpr double CLOSE_BUTTON_INSET = 0.01;
// Of the button's size.
constexpr double TOUCH_AREA_SIZE = 2;

BitmapDataPtr drawCloseButton(const VantrelView::CloseButtonLook& look) {
    classic::Shape shape;
    classic::Graphics& pen = shape.graphics;
    // The cross is drawn with the outline's line style, so a line with zero alpha leaves out both.
    const bool outlined = look.line.alpha != 0;
    if (outlined) pen.lineStyle(CIRCLE_LINE, look.line.rgb, look.line.alpha, true);
    if (look.fill.alpha != 0) pen.beginFill(look.fill.rgb, look.fill.alpha);
    pen.drawCircle(0, 0, CIRCLE_RADIUS).endFill();
    if (outlined) {
        pen.moveTo(-CROSS_ARM, -CROSS_ARM).lineTo(CROSS_ARM, CROSS_ARM);
        pen.moveTo(CROSS_ARM, -CROSS_ARM).lineTo(-CROSS_ARM, CROSS_ARM);
    }

    // The shape is drawn around its origin; the translation by 15 brings its negative half into
    // the bitmap.
    auto circle = std::make_shared<BitmapData>(2 * CIRCLE_CENTER, 2 * CIRCLE_CENTER, true, 0);
    classic::draw(*circle, shape, platform::Matrix::translation(CIRCLE_CENTER, CIRCLE_CENTER),
                  true);
    return circle;
}

}  // namespace

VantrelView::VantrelView(std::optional<Border> inBorder, const CloseButtonLook& look)
    : border(inBorder) {
    setName("houseAd");
    if (border) {
        // Two by two pixels of one colour are enough, since `layOut` stretches them. The picture
        // covers the middle, and only the rim shows.
        borderRectangle =
            emplaceChild<classic::Bitmap>(std::make_shared<BitmapData>(2, 2, true, border->argb));
        borderRectangle->setName("border");
    }

    picture = emplaceChild<classic::Sprite>();
    picture->setName("picture");
    bitmap = picture->emplaceChild<classic::Bitmap>();
    bitmap->setSmoothing(true);

    const BitmapDataPtr circle = drawCloseButton(look);
    closeButton = BitmapUtil::createSpriteWithBitmap(circle, -CIRCLE_CENTER, -CIRCLE_CENTER);
    closeButton->setName("closeButton");
    // The touch area is a sibling of the button, not its child, so its scale is its own; `layOut`
    // has to move both.
    closeButton->hitArea =
        BitmapUtil::createSpriteWithBitmap(circle, -CIRCLE_CENTER, -CIRCLE_CENTER);
    closeButton->hitArea->setVisible(false);
    addChild(closeButton);
    addChild(closeButton->hitArea);
}

void VantrelView::layOut(Point target, Point screen) {
    const Rect box = fitPicture(target, screen);
    if (border) {
        const int thickness = border->thickness;
        // With a thickness of 3, a box at x 100 and 200 wide gets a rectangle at 97 and 206 wide.
        borderRectangle->setPosition(box.x - thickness, box.y - thickness);
        borderRectangle->setWidth(box.width + 2 * thickness);
        borderRectangle->setHeight(box.height + 2 * thickness);
    }

    const double inset = CLOSE_BUTTON_INSET * std::min(box.width, box.height);
    // The size follows the target, not the picture, so a long narrow picture does not shrink the
    // button. A target of 600 by 420 gives 33.6, rounded up to 34; the scale is 34 / 30, and the
    // touch area is 68 wide.
    const double size = std::ceil(CLOSE_BUTTON_SIZE * std::min(target.x, target.y));
    const double scale = size / (2 * CIRCLE_CENTER);
    closeButton->setPosition(box.right() - inset, box.y + inset);
    closeButton->setScale(scale);
    closeButton->hitArea->setPosition(closeButton->x(), closeButton->y());
    closeButton->hitArea->setScale(TOUCH_AREA_SIZE * scale);
}

Rect VantrelView::fitPicture(Point target, Point screen) {
    // The smaller ratio keeps the whole picture inside: 400 by 200 in a target of 600 by 400 gives
    // min(1.5, 2) = 1.5. The bitmap is measured, not the sprite scaled here, so a repeated layout
    // does not build on the last scale.
    picture->setScale(std::min(target.x / bitmap->width(), target.y / bitmap->height()));
    // Centring uses the scaled size, so the scale has to be set first.
    picture->setPosition((screen.x - picture->width()) / 2, (screen.y - picture->height()) / 2);
    return picture->bounds();
}

}  // namespace zel
