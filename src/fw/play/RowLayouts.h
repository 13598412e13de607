#pragma once

#include <span>
#include <vector>

#include "zel/math/PlainPoint.h"

namespace flitwen {

// A stock of random layouts for a row of monsters. A layout is the left edges of monsters that do
// not overlap, in the order in which they were placed, so its first few are a fair layout as well.
class RowLayouts {
public:
    static constexpr int COUNT = 100;

    // Both lengths are whole numbers, and the width must leave room for all that a row holds.
    RowLayouts(double rowWidth, double monsterSize, int monstersInRow);

    // Makes every layout.
    void cacheObstaclePos();
    // Makes one anew.
    void updateCachedObstaclePos(int i);

    std::span<const double> operator[](int i) const {
        return obstacleCachedPos[static_cast<size_t>(i)];
    }

private:
    double placeMonster();
    void occupy(zel::PlainPoint& range, double x);

    const double width;
    const double obstacleSize;
    std::vector<std::vector<double>> obstacleCachedPos;
    // The stretches that can still take a monster, each from its x to its y.
    std::vector<zel::PlainPoint> ranges;
};

}  // namespace flitwen
