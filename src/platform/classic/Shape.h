#pragma once

#include "platform/classic/DisplayObject.h"
#include "platform/classic/Graphics.h"

namespace classic {

// A vector drawing without children or input of its own.
class Shape : public DisplayObject {
public:
    Shape() { className = "Shape"; }

    bool covers(platform::Point local) const override { return graphics.covers(local); }
    platform::Rect paintedArea() const override { return graphics.bounds(); }
    void paint(Canvas& canvas, const platform::Matrix& transform) const override {
        graphics.paint(canvas, transform, *this);
    }

    Graphics graphics{[this] { changed(); }};
};

}  // namespace classic
