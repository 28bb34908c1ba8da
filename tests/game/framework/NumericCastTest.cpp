/*
 * Checks that SaturatingCast drops the fraction of values in range, stops at the integer type's
 * limits outside it and turns NaN into 0.
 */
#include "game/framework/NumericCast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using framework::SaturatingCast;

TEST(NumericCast, TruncatesInRangeAndSaturatesOutside) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::int32_t expected;
    };
    // 2147483648.0 is the first whole value past the upper limit, while -2147483648.9 loses its
    // fraction and lands exactly on the lower one.
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {2147483646.9, 2147483646},
                          {2147483647.0, 2147483647},
                          {2147483648.0, 2147483647},
                          {-2147483648.9, -2147483648},
                          {1e300, 2147483647},
                          {-inf, -2147483648},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SaturatingCast<std::int32_t>(c.value), c.expected) << c.value;
    // The 64-bit maximum is about 9.22e18, so 9.3e18 is just beyond it.
    EXPECT_EQ(SaturatingCast<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaturatingCast<std::int32_t>(3e9f), std::numeric_limits<std::int32_t>::max());
}

} // namespace
