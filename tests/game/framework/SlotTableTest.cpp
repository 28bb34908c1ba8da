/*
 * Checks a table that holds at most one value for each enum slot, first alone and then as part of
 * a ClassList. Visit turns a table into strings such as "First=1", so the tests can compare order
 * and empty slots in one step. Joining class lists merges their tables slot by slot, under the
 * same rule that a slot is filled once.
 */
#include "game/framework/SlotTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/ClassList.h"

namespace framework {
namespace {

// Numbering starts at 1, so a slot's number is not its index in kSlots: Second is 2 but stands at
// index 1. kFirst supplies the offset.
enum class Step : int { First = 1, Second, Third };

struct StepNames {
    static constexpr Step kFirst = Step::First;
    // Must follow the enum's order without gaps, since names are matched to slots by position.
    static constexpr std::array<std::string_view, 3> kSlots{"First", "Second", "Third"};
};

using Steps = SlotTable<Step, int, StepNames>;

std::vector<std::string> Visit(const Steps& steps) {
    std::vector<std::string> seen;
    // Empty slots are visited too, with a null entry, so the pointer is tested before it is read.
    steps.ForEach([&seen](Step slot, const int* entry) {
        seen.push_back(std::string(Steps::Name(slot)) + "=" + (entry ? std::to_string(*entry) : "empty"));
    });
    return seen;
}

TEST(SlotTable, VisitsInTableOrderWhateverTheFillingOrderAndShowsEmptySlots) {
    Steps steps;
    steps.Fill(Step::Third, 3);
    steps.Fill(Step::First, 1);
    EXPECT_EQ(Visit(steps), (std::vector<std::string>{"First=1", "Second=empty", "Third=3"}));
    EXPECT_EQ(steps.Find(Step::Second), nullptr);
    EXPECT_EQ(steps.Find(static_cast<Step>(9)), nullptr);
}

TEST(SlotTable, FillingASlotTwiceFailsWithItsName) {
    Steps steps;
    steps.Fill(Step::Second, 2);
    try {
        steps.Fill(Step::Second, 5);
        FAIL() << "a second fill must fail";
    } catch (const std::logic_error& failure) {
        EXPECT_STREQ(failure.what(), "slot filled twice: Second");
    }
    // The refused second fill leaves the first value in place.
    EXPECT_EQ(*steps.Find(Step::Second), 2);
}

TEST(SlotTable, JoiningClassListsJoinsTheirSlotsAndCopiesStayApart) {
    ClassList economy;
    economy.Slots<Steps>().Fill(Step::First, 1);
    ClassList production;
    production.Slots<Steps>().Fill(Step::Third, 3);

    ClassList game;
    game.Append(economy);
    game.Append(production);
    ASSERT_NE(game.FindSlots<Steps>(), nullptr);
    EXPECT_EQ(Visit(*game.FindSlots<Steps>()), (std::vector<std::string>{"First=1", "Second=empty", "Third=3"}));
    // First is already filled from the earlier append of the same list.
    EXPECT_THROW(game.Append(economy), std::logic_error);

    ClassList copy = production;
    copy.Slots<Steps>().Fill(Step::Second, 2);
    EXPECT_EQ(production.FindSlots<Steps>()->Find(Step::Second), nullptr);
}

} // namespace
} // namespace framework
