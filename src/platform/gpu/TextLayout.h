#pragma once

#include <optional>

#include "platform/gpu/PaintState.h"
#include "platform/gpu/TextStyle.h"

namespace gpu {

class Painter;

// One text, arranged in the box of a text field and ready to draw.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    // The box after auto-sizing, and where the text lies in it.
    const platform::Rect& box() const { return box_; }
    const platform::Rect& bounds() const { return bounds_; }

    // Where the first line's letters stand, in the box.
    virtual double baseline() const = 0;
    // Moves the text down in its box, as when a smaller face is to stand where a larger one would.
    virtual void lowerBy(double dy) { bounds_.y += dy; }

    virtual void paint(Painter& painter, const PaintState& state, uint32_t rgb) = 0;

protected:
    TextLayout(const TextStyle& style, const platform::Rect& fieldBox);

    // Where lines break, and how high the text may grow; none where the box sets no limit.
    std::optional<double> wrapWidth() const;
    std::optional<double> heightLimit() const;

    // Sizes the box and aligns a text of that size in it, by whole steps of `grid`, the size of a
    // pixel of its face. A text too high for it starts at the top.
    void place(double textWidth, double textHeight, double grid = 1);
    // Where a line of that width starts; valid after `place`.
    double lineStart(double lineWidth) const;

private:
    bool growsAcross;
    bool growsDown;
    bool wraps;
    HAlign hAlign;
    VAlign vAlign;
    platform::Rect box_;
    platform::Rect bounds_;
    double grid_ = 1;
};

}  // namespace gpu
