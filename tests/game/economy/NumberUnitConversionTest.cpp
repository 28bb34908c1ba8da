#include "game/economy/NumberUnitConversion.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberUnitConversion, KeepDecimalPlaceTruncatesTowardZero) {
    struct Case {
        double value;
        int places;
        double expected;
    };
    const Case cases[] = {{2.79, 1, 2.7}, {-2.79, 1, -2.7}, {12.0, 1, 12.0},
                          {9.99, 1, 9.9}, {1.239, 2, 1.23}, {5e9, 1, 214748364.7}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(economy::NumberUnitConversion::KeepDecimalPlace(c.value, c.places), c.expected) << c.value;
}

} // namespace
