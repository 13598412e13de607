/*
 * Looks up flight angles in a table filled once from std::atan2, and falls back on std::atan2 for
 * an index past its end, as with every index while the table is empty.
 */
#include "fw/play/AtanTable.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace flitwen {

void AtanTable::initAtanTable() {
    if (!atan2Table.empty()) return;
    atan2Table.resize(static_cast<size_t>(indexOf(atanX, atanY)) + 1);
    for (double v = -atanY; v <= atanY; v += atanRes) {
        for (double h = -atanX; h <= atanX; h += atanRes) {
            atan2Table[static_cast<size_t>(indexOf(h, v))] = std::atan2(v, h);
        }
    }
}

double AtanTable::angle(double vx, double vy, double scale) const {
    const auto index = static_cast<size_t>(indexOf(vx / scale, vy / scale));
    return index < atan2Table.size() ? atan2Table[index] : std::atan2(vy, vx);
}

// A flap of 3.5175, -5.61 falls in column 27 of row 28, index 28 * 40 + 27 = 1147, whose angle is
// that of 3.5, -6.
int AtanTable::indexOf(double h, double v) {
    const int rowStart = platform::wrappingMul(platform::toInt((v + atanY) / atanRes), atanX2);
    return platform::wrappingAdd(rowStart, platform::toInt((h + atanX) / atanRes));
}

}  // namespace flitwen
