/*
 * Checks that the bar's fill is total divided by target, 2500 of 5000 giving 0.5, and that a zero
 * target gives a full bar.
 */
#include <gtest/gtest.h>

#include "game/ui/live/research/UIAchievement.h"

namespace ui {
namespace {

TEST(AchievementFill, IsTheShareOfTheTargetAndAZeroTargetIsFull) {
    struct Case {
        double total;
        double target;
        float fill;
    };
    for (const Case& c : {Case{2500, 5000, 0.5f}, Case{0, 5000, 0.0f}, Case{0, 0, 1.0f}, Case{10, 0, 1.0f}}) {
        EXPECT_FLOAT_EQ(AchievementFill(c.total, c.target), c.fill) << c.total << " of " << c.target;
    }
}

} // namespace
} // namespace ui
