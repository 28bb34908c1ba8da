/*
 * Pins the number handling behind money held as doubles and gems held as int32: rounding,
 * finiteness, saturation and unit conversion. The tests pass literal inputs straight to Numeric
 * and compare the results exactly. They share no state and need no host, so they can run in any
 * order.
 */
#include "game/economy/Numeric.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace economy {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();
constexpr int32_t int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t int32Min = std::numeric_limits<int32_t>::min();

TEST(Numeric, MoneyRoundsHalfToEven) {
    struct Case {
        double value;
        double expected;
    };
    // A tie goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; adding a half and
    // flooring would give 3 for the first. The last row is the largest double that still has a
    // half, and its even neighbour is the next integer up. EXPECT_EQ treats -0.0 and 0.0 as equal,
    // so the row for -0.4 accepts either zero.
    const Case cases[] = {{2.5, 2},
                          {3.5, 4},
                          {0.5, 0},
                          {-2.5, -2},
                          {1.5, 2},
                          {7.5, 8},
                          {2.4, 2},
                          {2.6, 3},
                          {-0.4, -0.0},
                          {1e300, 1e300},
                          {4503599627370495.5, 4503599627370496}};
    for (const Case& c : cases)
        EXPECT_EQ(Numeric::RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(Numeric, OnlyFiniteAmountsAreMoney) {
    EXPECT_TRUE(Numeric::IsMoneyAmount(0));
    EXPECT_TRUE(Numeric::IsMoneyAmount(-5));
    EXPECT_TRUE(Numeric::IsMoneyAmount(largest));
    EXPECT_FALSE(Numeric::IsMoneyAmount(inf));
    EXPECT_FALSE(Numeric::IsMoneyAmount(-inf));
    EXPECT_FALSE(Numeric::IsMoneyAmount(std::numeric_limits<double>::quiet_NaN()));
}

TEST(Numeric, MoneySumsStopAtTheLargestDouble) {
    EXPECT_EQ(Numeric::SaturatingSum(1, 0.5), 1.5);
    // A plain double sum would be infinity here, which IsMoneyAmount refuses, so the sum has to
    // stop at the largest finite value.
    EXPECT_EQ(Numeric::SaturatingSum(largest, largest), largest);
    EXPECT_EQ(Numeric::SaturatingSum(-largest, -largest), -largest);
    EXPECT_EQ(Numeric::SaturatingSum(largest, -largest), 0);
}

TEST(Numeric, GemArithmeticSaturatesAtTheInt32Limits) {
    struct Case {
        int32_t (*op)(int32_t, int32_t);
        int32_t a;
        int32_t b;
        int32_t expected;
    };
    // 100,000 times 100,000 is 10,000,000,000, far above 2,147,483,647, and 0 minus int32Min is
    // 2,147,483,648, just one above it. Both stop at int32Max instead of wrapping.
    const Case cases[] = {
        {Numeric::SaturatingAdd, 2, 3, 5},
        {Numeric::SaturatingAdd, int32Max, 1, int32Max},
        {Numeric::SaturatingAdd, int32Max, int32Max, int32Max},
        {Numeric::SaturatingAdd, int32Min, -1, int32Min},
        {Numeric::SaturatingSubtract, 10, 3, 7},
        {Numeric::SaturatingSubtract, int32Min, 1, int32Min},
        {Numeric::SaturatingSubtract, 0, int32Min, int32Max},
        {Numeric::SaturatingMultiply, 100, 5, 500},
        {Numeric::SaturatingMultiply, 100'000, 100'000, int32Max},
        {Numeric::SaturatingMultiply, -100'000, 100'000, int32Min},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.op(c.a, c.b), c.expected) << c.a << ", " << c.b;
    EXPECT_EQ(Numeric::SaturateToInt32(int64_t{1} << 40), int32Max);
}

TEST(Numeric, FloatsBecomeInt32TowardZeroWithinTheLimits) {
    EXPECT_EQ(Numeric::TruncToInt32(2.9), 2);
    EXPECT_EQ(Numeric::TruncToInt32(-2.9), -2);
    // Converting a floating value outside the int32 range is undefined in C++, so the limits have
    // to be applied before the cast. NaN compares false with both limits and needs its own answer,
    // which is 0.
    EXPECT_EQ(Numeric::TruncToInt32(3e9), int32Max);
    EXPECT_EQ(Numeric::TruncToInt32(-inf), int32Min);
    EXPECT_EQ(Numeric::TruncToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Numeric::TruncToInt32(2.5f), 2);
}

TEST(Numeric, SecondsBecomeMillisecondsWithoutOverflow) {
    EXPECT_EQ(Numeric::SecondsToMilliseconds(60), 60'000);
    // The product no longer fits int32, so the multiplication has to be done in 64 bits, not
    // widened afterwards.
    EXPECT_EQ(Numeric::SecondsToMilliseconds(3'000'000), 3'000'000'000);
    EXPECT_EQ(Numeric::SecondsToMilliseconds(int32Max), int64_t{int32Max} * 1000);
    EXPECT_EQ(Numeric::SecondsToMilliseconds(-5), -5000);
}

} // namespace
} // namespace economy
