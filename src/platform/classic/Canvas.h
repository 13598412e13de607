#pragma once

#include <memory>

#include "platform/classic/Draw.h"
#include "platform/classic/Graphics.h"

struct _cairo;

namespace classic {

// Draws into one picture for as long as it lives. Every transform leads to that picture's pixels;
// one that flattens the plane, or holds no number, draws nothing.
class Canvas {
public:
    // Confines drawing to a rectangle for as long as it lives.
    class Clip {
    public:
        Clip(Canvas& canvas, const platform::Rect& area, const platform::Matrix& transform = {});
        Clip(const Clip&) = delete;
        ~Clip();

    private:
        _cairo* context;
    };

    Canvas(platform::BitmapData& target, Quality drawQuality, bool smoothEveryPicture = false);

    // The object and its visible children. A translucent container fades as one picture.
    void drawTree(const DisplayObject& object, const platform::Matrix& transform);
    void drawPicture(const platform::BitmapData& picture, const platform::Matrix& transform,
                     bool smoothing);
    void drawFigure(const Figure& figure, const platform::Matrix& transform);
    // With hard edges, as are those of a picture that is drawn upright.
    void fillRect(const platform::Rect& area, uint32_t rgb, const platform::Matrix& transform);

    // The back end's context, set to that transform and colour; null when nothing would show.
    _cairo* begin(const platform::Matrix& transform, Color color = {});

private:
    void drawChild(const DisplayObject& child, const platform::Matrix& transform);

    std::unique_ptr<_cairo, void (*)(_cairo*)> context;
    Quality quality;
    bool smoothAll;
};

// Every pixel that drawing inside `area` can touch, snapping and soft edges included.
platform::Rect pixelsAround(const platform::Rect& area);
// An upright transform with its origin on the nearest pixel; any other as it is.
platform::Matrix snappedToPixels(platform::Matrix transform);

}  // namespace classic
