#include "fw/play/RowLayouts.h"

#include <stdexcept>

#include "zel/math/MathUtil.h"

namespace flitwen {

RowLayouts::RowLayouts(double rowWidth, double monsterSize, int monstersInRow)
    : width(rowWidth),
      obstacleSize(monsterSize),
      obstacleCachedPos(COUNT, std::vector<double>(static_cast<size_t>(monstersInRow))) {
    ranges.reserve(static_cast<size_t>(monstersInRow) + 2);
}

void RowLayouts::cacheObstaclePos() {
    for (int i = 0; i < COUNT; ++i) updateCachedObstaclePos(i);
}

void RowLayouts::updateCachedObstaclePos(int i) {
    ranges.assign(1, {0, width});
    for (double& x : obstacleCachedPos[static_cast<size_t>(i)]) x = placeMonster();
}

// One draw over the slack of all ranges, laid end to end, so every free place is about as likely.
double RowLayouts::placeMonster() {
    const auto slackOf = [this](const zel::PlainPoint& range) {
        return range.y - range.x - obstacleSize;
    };
    double slack = 0;
    for (const zel::PlainPoint& range : ranges) slack += slackOf(range);

    double r = platform::toInt(zel::MathUtil::randomNumber(0, slack));
    for (zel::PlainPoint& range : ranges) {
        r -= slackOf(range);
        if (r > 0) continue;
        const double x = r + range.y - obstacleSize;
        occupy(range, x);
        return x;
    }
    throw std::logic_error("the row is too narrow for its monsters");
}

// What is left on either side stays free only if another monster fits there.
void RowLayouts::occupy(zel::PlainPoint& range, double x) {
    const zel::PlainPoint left{range.x, x};
    const zel::PlainPoint right{x + obstacleSize, range.y};
    const bool roomLeft = left.y - left.x >= obstacleSize;
    const bool roomRight = right.y - right.x >= obstacleSize;
    if (roomLeft) {
        range = left;
        if (roomRight) ranges.push_back(right);
    } else if (roomRight) {
        range = right;
    } else {
        range = ranges.back();
        ranges.pop_back();
    }
}

}  // namespace flitwen
