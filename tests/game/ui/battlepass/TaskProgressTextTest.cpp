/*
 * Checks that a task's progress text drops needless decimals, so 2.5 keeps its fraction and 3 has
 * none, and that exp beyond the total is not capped.
 */
#include <gtest/gtest.h>

#include "game/ui/battlepass/ESBattlePassTaskItem.h"

namespace ui {
namespace {

TEST(TaskProgressText, PrintsEachNumberInItsShortestForm) {
    const struct {
        float exp;
        float totalExp;
        const char* text;
    } cases[] = {
        {3, 10, "3/10"}, {2.5f, 10, "2.5/10"}, {12, 10, "12/10"}, {0, 100, "0/100"}, {10000, 10000, "10000/10000"}};
    for (const auto& c : cases)
        EXPECT_EQ(ESBattlePassTaskItemSystem::ProgressText(c.exp, c.totalExp), c.text) << c.text;
}

} // namespace
} // namespace ui
