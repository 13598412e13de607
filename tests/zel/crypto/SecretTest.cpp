/*
 * Checks an integer hidden among decoy slots, and a decimal number built on it that falls back
 * when a slot was changed. The tests write to the slots directly. Each setValue makes them
 * consistent again, so one object can serve many rounds.
 */
#include <algorithm>
#include <climits>

#include <gmock/gmock.h>

#include "support/TestRun.h"
#include "zel/crypto/SecretNumber2.h"

namespace zel {
namespace {

TEST(SecretInt, HoldsAnyValueWithoutShowingIt) {
    const test::TestRun run;
    SecretInt secret(10, 4);
    EXPECT_EQ(secret.getValue(-1), 0);
    for (const int value : {0, 42, 42, -1, INT_MIN, INT_MAX}) {
        const std::vector<int32_t> before = secret.vect;
        secret.setValue(value);
        EXPECT_EQ(secret.getValue(7), value);
        EXPECT_NE(secret.vect, before);
        EXPECT_THAT(secret.vect, testing::Not(testing::Contains(value)));
    }
}

TEST(SecretInt, NoticesAChangedSlotButNotAChangedDecoy) {
    const test::TestRun run;
    SecretInt secret(10, 4);
    EXPECT_EQ(secret.notUsed.size(), 6u);
    for (size_t slot = 0; slot < secret.vect.size(); ++slot) {
        secret.setValue(42);
        ++secret.vect[slot];
        // Slots listed in used make the check fail and return the fallback; the other six do not
        // count.
        EXPECT_EQ(secret.getValue(-1), std::ranges::count(secret.used, slot) ? -1 : 42) << slot;
    }
    EXPECT_THROW(SecretInt(3, 4), std::invalid_argument);
    EXPECT_THROW(SecretInt(3, 0), std::invalid_argument);
}

TEST(SecretNumber2, CutsValueAndFallbackToItsDigits) {
    const test::TestRun run;
    SecretNumber2 number(2);
    // Digits are cut towards zero, not rounded: 0.29 * 100 is just under 29 in binary, so 0.28 is
    // read.
    for (const auto& [stored, read] : {std::pair{1.5, 1.5}, {0.29, 0.28}, {-1.239, -1.23}}) {
        number.setValue(stored);
        EXPECT_EQ(number.getValue(), read);
    }
    ++number.secret.vect[number.secret.used[1]];
    EXPECT_EQ(number.getValue(1.234), 1.23);
}

}  // namespace
}  // namespace zel
