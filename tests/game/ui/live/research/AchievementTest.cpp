/*
 * Checks the achievement window and its button on the main window, from the points of an entry to
 * the row and red dot they produce. The fixture takes the achievements of the current world, and
 * the tests add points to them before opening a window, since the rows are read as they stand
 * after the show. Rows() turns the visible rows into short strings, so one comparison covers the
 * target, the bar and the claim state. The feature has to be switched on for the main window's
 * button to appear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/live/research/UIAchievement.h"
#include "tests/game/ui/live/LiveWindowsHost.h"

namespace ui {
namespace {

using production::Achievement;

constexpr UIWindowId kAchievement = UIWindowId::UIAchievement;
constexpr std::string_view kButton = "Panel/Bottom/ES_AchievementBtn";
constexpr std::string_view kRedDot = "Panel/Bottom/ES_AchievementBtn/E_AchievementButton/E_RedDot";

TEST(AchievementFill, IsTheShareOfTheTargetAndAZeroTargetIsFull) {
    struct Case {
        double total;
        double target;
        float fill;
    };
    for (const Case& c : {Case{2500, 5000, 0.5f}, Case{0, 5000, 0.0f}, Case{0, 0, 1.0f}, Case{10, 0, 1.0f}}) {
        const float fill = AchievementFill(c.total, c.target);
        // 0 of 0 is the case where a plain division would give NaN, and 10 of 0 would give
        // infinity; both have to come out as 1.
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_FLOAT_EQ(fill, c.fill) << c.total << " of " << c.target;
    }
}

// The current world's achievements over the shipped windows; its first one's target is 5 x 10^3.
class Achievements : public ::testing::Test {
protected:
    production::AchievementComponent& Component() const {
        return *production::WorldSystem::GetCurrentWorld(live.Scene())
                    ->GetComponent<production::AchievementComponent>();
    }
    void SwitchOn() const { Component().GetComponent<economy::WrapFeatureComponent>()->active = true; }
    std::vector<Achievement*> List() const {
        // The list is filled from the component first, as it is what the loop below reads. The
        // returned pointers do not own the entries.
        production::AchievementComponentSystem::PopulateToUnlockList(Component());
        std::vector<Achievement*> list;
        for (const auto& entry : Component().childToUpradeList)
            list.push_back(entry.Get());
        return list;
    }

    /// Each shown row: its target text, its bar's fill and its state ("5K 0.5 gray", "5K 1 get", "5K 1 claimed").
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& ref : live.Window<UIAchievement>()->ScrollItemAchievementInfos) {
            const Scroll_ItemAchievementInfo* row = ref.Get();
            const scene::SceneObject* cell = row ? row->UITransform() : nullptr;
            // Empty references and inactive cells are skipped, so only rows a player could see are
            // reported.
            if (!cell || !cell->ActiveInHierarchy()) continue;
            const auto active = [cell](std::string_view path) {
                const scene::SceneObject* node = UIFindHelper::FindDeepChild(*cell, path);
                return node && node->ActiveInHierarchy();
            };
            // The states are appended to each other, so a row showing two at once gives a text
            // such as "getgray" and fails the comparison.
            std::string state = active("Bg/E_Prize") ? "claimed" : "";
            if (active("Bg/ES_GetBtn/E_GetButton")) state += "get";
            if (active("Bg/ES_GrayGetBtn/E_GetButton")) state += "gray";
            const auto* fill =
                UIFindHelper::FindDeepChild(*cell, "Bg/ES_ProgressBar/E_Progress")->GetComponent<uikit::Image>();
            const auto* need = UIFindHelper::FindDeepChild(*cell, "Bg/E_NeedValue")->GetComponent<uikit::Text>();
            char amount[16];
            // "%g" drops trailing zeros: a fill of 0.5 prints as "0.5" and a full bar as "1".
            std::snprintf(amount, sizeof amount, "%g", static_cast<double>(fill->FillAmount()));
            rows.push_back(std::string(need->GetText()) + " " + amount + " " + state);
        }
        return rows;
    }

    testing::LiveWindowsHost live;
};

using Strings = std::vector<std::string>;

TEST_F(Achievements, RowsShowTheTargetInShortFormTheBarAndTheClaimOfTheirState) {
    SwitchOn();
    const std::vector<Achievement*> list = List();
    ASSERT_EQ(list.size(), 4U);
    ASSERT_EQ(production::AchievementSystem::GetAchievementPoint(*list[0]), 5000);
    // 2500 of 5000 gives the 0.5 expected in row 0. The second entry gets twice its target, a
    // ratio of 2 that the bar must show as 1.
    production::AchievementSystem::AddAchievementPoint(*list[0], 2500);
    production::AchievementSystem::AddAchievementPoint(
        *list[1], 2 * production::AchievementSystem::GetAchievementPoint(*list[1]));
    live.Show(kAchievement);
    const Strings rows = Rows();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0], "5K 0.5 gray");
    // Compared from the first space on, because the second entry's target is not fixed by this
    // test.
    EXPECT_EQ(rows[1].substr(rows[1].find(' ')), " 1 get") << "a total above the target fills the bar";

    // An unreached entry's claim is refused.
    EXPECT_FALSE(production::AchievementSystem::LevelUp(*list[0]));
}

TEST_F(Achievements, ClaimingTheOnlyWaitingEntryTurnsItsRowClaimedAndHidesTheRedDot) {
    SwitchOn();
    const std::vector<Achievement*> list = List();
    // The first entry reaches its target exactly, and the points are added before the main window
    // is shown so that its first drawing includes the red dot.
    production::AchievementSystem::AddAchievementPoint(*list[0], 5000);
    live.ShowMain();
    ASSERT_TRUE(live.Active(UIWindowId::UIMain, kButton));
    EXPECT_TRUE(live.Active(UIWindowId::UIMain, kRedDot));

    live.Tap(UIWindowId::UIMain, std::string(kButton) + "/E_AchievementButton");
    ASSERT_TRUE(live.IsShown(kAchievement));
    const Scroll_ItemAchievementInfo* first = live.Window<UIAchievement>()->ScrollItemAchievementInfos[0].Get();
    const scene::SceneObject* get = UIFindHelper::FindDeepChild(*first->UITransform(), "Bg/ES_GetBtn/E_GetButton");
    // The button belongs to a row and not to a fixed window path, so it is tapped at the screen
    // position of its centre.
    testsupport::TapAt(live.host.engine, testsupport::ScreenPointIn(live.host.engine, *get, 0.5f, 0.5f));
    live.host.Frames(1);

    // One claim completes the entry, so it has no further step to wait for.
    EXPECT_TRUE(production::AchievementSystem::IsMax(*list[0]));
    EXPECT_EQ(Rows().front(), "5K 1 claimed") << "claimed, it keeps its place";
    // No other entry has reached its target, so the dot goes out with this claim.
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kRedDot));
}

TEST_F(Achievements, TheButtonShowsOnlyWhileTheFeatureIsOn) {
    live.ShowMain();
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kButton));
    SwitchOn();
    // The flag was set directly on the component, so the button is refreshed by an explicit call.
    UIMainSystem::RefreshAchievement(*live.Window<UIMain>());
    EXPECT_TRUE(live.Active(UIWindowId::UIMain, kButton));
}

TEST_F(Achievements, AWorldWithoutEntriesOpensAnEmptyList) {
    // The entries are disposed before the lists are cleared, because clearing alone would drop the
    // references and leave the entries alive. Both lists are emptied so that the window meets no
    // disposed entry.
    for (auto& entry : Component().childList)
        entry.Get()->Dispose();
    Component().childList.clear();
    Component().childToUpradeList.clear();
    live.Show(kAchievement);
    EXPECT_EQ(Rows(), Strings{});
}

} // namespace
} // namespace ui
