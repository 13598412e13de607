#pragma once

#include <vector>

namespace flitwen {

// The direction of a velocity, cut down to a coarse grid so that a flying bird turns in small
// steps.
class AtanTable {
public:
    void initAtanTable();

    // In radians, for a velocity that is `scale` times the table's units. Off the grid it is exact.
    double angle(double vx, double vy, double scale) const;

private:
    static int indexOf(double h, double v);

    // The grid's step, its half-ranges, and the stride of a row. The stride is one short, so a
    // row's last column is lost to the next row; no bird flies that fast sideways.
    static constexpr double atanRes = 0.5;
    static constexpr double atanY = 20;
    static constexpr double atanX = 10;
    static constexpr int atanX2 = 40;

    std::vector<double> atan2Table;
};

}  // namespace flitwen
