/*
 * Checks how large amounts turn into short text such as 1.23K, and the two rounding helpers beside
 * that. An amount above the threshold is scaled by a power of 1000, rounded to three significant
 * digits and given the name of the matching unit row. The names come from the loaded
 * configuration, so a host has to exist before ToUnit is called, and the tests for missing units
 * load a shortened table.
 */
#include "game/economy/NumberUnitConversion.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/EconomyHost.h"

namespace economy {
namespace {

using namespace NumberUnitConversion;

constexpr double inf = std::numeric_limits<double>::infinity();

struct Case {
    double value;
    const char* text;
};

/// The shipped units: K, M, B, T, aa, ab, ... up to dz, 108 rows.
class NumberUnits : public ::testing::Test {
protected:
    // Puts the point back, so the comma set by the culture test does not reach the next test.
    ~NumberUnits() override { SetDecimalSeparator("."); }

    // No test body names the host; it is here to load the unit rows.
    testsupport::EconomyHost host;
};

TEST_F(NumberUnits, AmountsReadAsThreeDigitsAndAUnit) {
    // The threshold is exclusive: 1000 stays whole, 1000.4 becomes 1K. The unit is chosen before
    // rounding, so 999'600 is 999.6K and reads 1000K, not 1M. Negative amounts get no unit. 2e300
    // is 2 x 1000^100, hence row 100, dr.
    const Case cases[] = {
        {0, "0"},
        {-5, "-5"},
        {-0.4, "0"},
        {999, "999"},
        {998.5, "998"},
        {999.5, "1000"},
        {1000, "1000"},
        {1000.4, "1K"},
        {1234, "1.23K"},
        {12345, "12.3K"},
        {12'250, "12.2K"}, // a tie rounds to the even digit
        {12'750, "12.8K"},
        {1'125, "1.12K"},
        {123450, "123K"},
        {999'600, "1000K"},
        {1'234'567, "1.23M"},
        {2.5e9, "2.5B"},
        {1e12, "1T"},
        {4.56e15, "4.56aa"},
        {-2e6, "-2000000"},
        {2e300, "2dr"},
        {std::numeric_limits<double>::max(), "180dt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUnit(c.value, 1000, 3), c.text) << c.value;
}

TEST_F(NumberUnits, OnlyTheDecimalSeparatorFollowsTheCulture) {
    SetDecimalSeparator(",");
    EXPECT_EQ(ToUnit(1234, 1000, 3), "1,23K");
    EXPECT_EQ(ToUnit(999, 1000, 3), "999");
    EXPECT_EQ(ToUnit(5e6, 1000, 3), "5M");
}

TEST_F(NumberUnits, NumbersThatAreNotAmountsReadAsThemselves) {
    const Case cases[] = {{inf, "Infinity"}, {-inf, "-Infinity"}, {std::numeric_limits<double>::quiet_NaN(), "NaN"}};
    for (const Case& c : cases)
        EXPECT_EQ(ToUnit(c.value, 1000, 3), c.text) << c.value;
}

// Rows count from 1; zero, negative numbers and numbers past row 108 give an empty name.
TEST_F(NumberUnits, UnitsNameTheirRowsUpToTheLastOne) {
    EXPECT_EQ(GetUnit(0), "");
    EXPECT_EQ(GetUnit(-1), "");
    EXPECT_EQ(GetUnit(1), "K");
    EXPECT_EQ(GetUnit(5), "aa");
    EXPECT_EQ(GetUnit(108), "dz");
    EXPECT_EQ(GetUnit(109), "");
}

TEST(NumberUnitsBeyond, AnAmountPastTheLastUnitKeepsItWithMoreDigits) {
    testsupport::ConfigSources sources = testsupport::ShippedConfigSources();
    testsupport::Json& units = sources["tbnumberunit"];
    // Keeps K, M and B, so amounts are divided by 1e9 at most: 1.23456e15 is 1'234'560 B, which
    // rounds to 1230000B.
    units.erase(units.begin() + 3, units.end());
    const testsupport::EconomyHost host{{}, testsupport::PackAssets(sources)};
    const Case cases[] = {
        {999e6, "999M"},          {5e9, "5B"},        {5e12, "5000B"},
        {1.23456e15, "1230000B"}, {1e300, "1E+291B"}, {std::numeric_limits<double>::max(), "1.8E+299B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUnit(c.value, 1000, 3), c.text) << c.value;
}

TEST(NumberUnitsBeyond, WithoutUnitsAmountsKeepThreeDigits) {
    testsupport::ConfigSources sources = testsupport::ShippedConfigSources();
    sources["tbnumberunit"] = testsupport::Json::array();
    const testsupport::EconomyHost host{{}, testsupport::PackAssets(sources)};
    // With no unit to divide by, the rounding to three digits still applies.
    EXPECT_EQ(ToUnit(1234, 1000, 3), "1230");
    EXPECT_EQ(ToUnit(1e20, 1000, 3), "1E+20");
}

TEST(NumberUnitConversion, CutOffDecimalKeepsSignificantDigits) {
    struct Cut {
        double value;
        double expected;
    };
    // Digits before the point count too, so 123456 becomes 123000. It rounds to nearest, with ties
    // to the even digit: 12.25 gives 12.2 and 12.75 gives 12.8.
    const Cut cases[] = {{1.2345, 1.23}, {12.345, 12.3},   {123.45, 123}, {999.6, 1000}, {1.005, 1},
                         {2.5, 2.5},     {123456, 123000}, {0.5, 0.5},    {12.25, 12.2}, {12.75, 12.8}};
    for (const Cut& c : cases)
        EXPECT_DOUBLE_EQ(CutOffDecimal(c.value, 3), c.expected) << c.value;
}

TEST(NumberUnitConversion, KeepDecimalPlaceTruncatesTowardZero) {
    struct Keep {
        double value;
        int places;
        double expected;
    };
    // Rounding would turn 2.79 into 2.8, and flooring would turn -2.79 into -2.8. The values 5e9
    // and -3e12 lie outside the 32-bit integer range and must come back unchanged.
    const Keep cases[] = {{2.79, 1, 2.7},   {-2.79, 1, -2.7}, {12.0, 1, 12.0},  {9.99, 1, 9.9},
                          {1.239, 2, 1.23}, {5e9, 1, 5e9},    {-3e12, 1, -3e12}};
    for (const Keep& c : cases)
        EXPECT_DOUBLE_EQ(KeepDecimalPlace(c.value, c.places), c.expected) << c.value;
}

} // namespace
} // namespace economy
