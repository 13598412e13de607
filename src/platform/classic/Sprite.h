#pragma once

#include <memory>

#include "platform/base/DisplayContainer.h"
#include "platform/classic/Graphics.h"
#include "platform/classic/InteractiveObject.h"

namespace classic {

// The classic list's container: children above a vector drawing of its own. It takes the pointer
// wherever that drawing, or a child that is not interactive itself, lies.
class Sprite : public platform::DisplayContainer<DisplayObject, Sprite, InteractiveObject> {
public:
    Sprite() { className = "Sprite"; }

    // The sprite or the object inside it that takes the pointer at a stage position, or null.
    InteractiveObject* mouseTargetAt(platform::Point global);

    bool covers(platform::Point local) const override;
    platform::Rect contentBounds(const platform::Matrix& transform) const override;
    platform::Rect paintedArea() const override { return graphics.bounds(); }
    void paint(Canvas& canvas, const platform::Matrix& transform) const override;

    Graphics graphics{[this] { changed(); }};
    // When off, the sprite stands in for its children.
    bool mouseChildren = true;
    // Takes the pointer in place of the sprite's content, wherever it lies and even while hidden.
    std::shared_ptr<Sprite> hitArea;

private:
    InteractiveObject* mouseTargetIn(DisplayObject& child, platform::Point global);
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace classic
