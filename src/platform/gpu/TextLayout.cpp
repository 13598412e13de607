/*
 * Holds the geometry that concrete layouts share: the limits to break text against, then the final
 * box and the text's place in it. `place` changes only sides that set no limit, so `wrapWidth` and
 * `heightLimit` answer the same before and after it. `lineStart` depends on the box and grid that
 * `place` stores.
 */
#include "platform/gpu/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace gpu {
namespace {

// Both alignments count 0, 1, 2 from the start to the end. Whole pixels of the face keep glyphs
// crisp and on their grid.
template <class Align>
double alignedStart(Align align, double spareRoom, double grid) {
    // Spare room 15, center and grid 2: 15 * 1 / 2 is 7.5, or 3.75 steps, so the text starts 3
    // steps in, at 6.
    return std::floor(std::max(spareRoom, 0.0) * static_cast<int>(align) / 2 / grid) * grid;
}

}  // namespace

TextLayout::TextLayout(const TextStyle& style, const platform::Rect& fieldBox)
    : growsAcross(style.autoSize == AutoSize::horizontal ||
                  style.autoSize == AutoSize::bothDirections),
      growsDown(style.autoSize == AutoSize::vertical || style.autoSize == AutoSize::bothDirections),
      wraps(style.wordWrap && !growsAcross),
      hAlign(style.hAlign),
      vAlign(style.vAlign),
      box_(fieldBox) {}

std::optional<double> TextLayout::wrapWidth() const {
    return wraps ? std::optional(box_.width) : std::nullopt;
}

std::optional<double> TextLayout::heightLimit() const {
    return growsDown ? std::nullopt : std::optional(box_.height);
}

void TextLayout::place(double textWidth, double textHeight, double grid) {
    grid_ = grid;
    // Sized before aligning: a growing side then has no spare room, and the text's bounds start at
    // 0 there.
    if (growsAcross) box_.width = textWidth;
    if (growsDown) box_.height = textHeight;
    bounds_ = {lineStart(textWidth), alignedStart(vAlign, box_.height - textHeight, grid_),
               textWidth, textHeight};
}

double TextLayout::lineStart(double lineWidth) const {
    return alignedStart(hAlign, box_.width - lineWidth, grid_);
}

}  // namespace gpu
