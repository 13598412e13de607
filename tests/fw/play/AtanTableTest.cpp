/*
 * Checks that the angle is that of the velocity divided by scale and floored to steps of 0.5, or
 * the exact one beyond the grid.
 */
#include <gtest/gtest.h>

#include "fw/play/AtanTable.h"

namespace flitwen {
namespace {

TEST(AtanTable, CutsAVelocityDownToItsGridAndIsExactBeyondIt) {
    struct Case {
        double vx, vy, scale, angle;
    };
    AtanTable table;
    table.initAtanTable();
    // Flooring takes negative parts away from zero: -5.61 becomes -6, not -5.5. At scale 2 the
    // second case halves to the first.
    for (const Case& c : {
             Case{3.5175, -5.61, 1, -1.042721878368537},  // as (3.5, -6)
             Case{7.035, -11.22, 2, -1.042721878368537},
             Case{-3.15, -2.01, 1, -2.5213431676069717},  // as (-3.5, -2.5)
             Case{0, 0.49, 1, 0},
             Case{0, 0.5, 1, 1.5707963267948966},
             Case{1.4372287632393475, 24.090000000000032, 1, 1.5112061580011782},
         }) {
        EXPECT_DOUBLE_EQ(table.angle(c.vx, c.vy, c.scale), c.angle) << c.vx << ", " << c.vy;
    }
}

}  // namespace
}  // namespace flitwen
