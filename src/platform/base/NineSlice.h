#pragma once

#include <array>

// Nine-slice scaling, an axis at a time: content stretches only between the two lines of a grid.
namespace platform {

// One column or row of the grid: where it lies in the content, and where it shows.
struct Slice {
    double sourceStart;
    double sourceLength;
    double start;
    double length;

    double stretch() const { return length / sourceLength; }
    double shift() const { return start - sourceStart * stretch(); }
};

// For content from `start` to `end` that is about to be scaled by `scale`. The outer two slices
// undo the scale as far as there is room; the middle one takes what is left.
std::array<Slice, 3> slicesOf(double start, double end, double gridStart, double gridEnd,
                              double scale);

}  // namespace platform
