#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "game/economy/feature/WrapLevelComponent.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "tests/game/ui/battlepass/BattlePassBoot.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

// The battle-pass window drawn by the window's renderer, probed at its nodes. With MS_SCREENSHOT_DIR set,
// the picture is also written there as a PNG for a person to look at.
class BattlePassOnScreen : public ::testing::Test {
protected:
    BattlePassOnScreen() { window.Start(host.boot.Engine()); }

    void Draw(const std::string& name) {
        window.Step();
        window.Capture(name);
    }
    [[nodiscard]] testsupport::Rgba At(const scene::SceneObject& node, float fx = 0.5f, float fy = 0.5f) {
        return window.At(testsupport::ScreenPointIn(host.boot.Engine(), node, fx, fy));
    }

    testing::BattlePassBoot host;
    testsupport::WindowCapture window;
};

TEST_F(BattlePassOnScreen, TierOneCompleteAndTierTwoHalfFull) {
    const float tier1 = host.Tier(1).GetComponent<economy::WrapLevelComponent>()->totalExp;
    const float tier2 = host.Tier(2).GetComponent<economy::WrapLevelComponent>()->totalExp;
    offers::BattlePassComponentSystem::ChildAddExp(host.Pass(), tier1 + tier2 / 2);
    host.Task(1).GetComponent<economy::WrapLevelComponent>()->exp = 12;
    UIBattlePass& shown = host.Show();
    host.boot.Frames(20, testing::BattlePassBoot::kFrameMs);
    Draw("UI_BattlePass.png");

    const auto cellOf = [&shown](int32_t id) -> ESFreeReward& {
        for (const auto& node : shown.esBattlePassRewardItemList)
            if (node.Get()->data.Get()->DocData().Id == id) return *node.Get()->View()->ES_FreeReward();
        throw std::invalid_argument("no node for tier " + std::to_string(id));
    };
    // Tier 1's free reward glows around its cell; tier 2's, not yet complete, does not.
    const scene::SceneObject& glow = cellOf(1).View()->E_Highlight()->Owner();
    const scene::SceneObject& noGlow = cellOf(2).View()->E_Highlight()->Owner();
    EXPECT_TRUE(glow.ActiveInHierarchy());
    EXPECT_FALSE(noGlow.ActiveInHierarchy());
    EXPECT_FALSE(At(glow, 0.5f, 0.06f).Near(At(noGlow, 0.5f, 0.06f), 20))
        << At(glow, 0.5f, 0.06f) << " " << At(noGlow, 0.5f, 0.06f);

    // The fill covers the bar up to the progress (tier 1 and half of tier 2) and not beyond.
    const scene::SceneObject& bar = host.Node(std::string(testing::kTrackBar) + "/E_Progress");
    const float progress = UIBattlePassSystem::GetProgress(shown);
    // Probed between the node icons that lie over the bar: short of the fill's end past tier 1's, and past it
    // before tier 3's.
    const testsupport::Rgba inside = At(bar, progress * 0.85f, 0.5f);
    const testsupport::Rgba past = At(bar, progress * 1.7f, 0.5f);
    EXPECT_FALSE(inside.Near(past, 30)) << inside << " " << past;

    // The first task, at 12 of 10, offers its claim; the second, short of its requirement, the gray one.
    const scene::SceneObject& rows = host.Node(testing::kTaskContent);
    const scene::SceneObject& claim = *UIFindHelper::FindDeepChild(rows.Child(0), "ES_GetBtn/E_GetButton");
    const scene::SceneObject& gray = *UIFindHelper::FindDeepChild(rows.Child(1), "ES_GrayGetBtn/E_GetButton");
    EXPECT_TRUE(claim.ActiveInHierarchy());
    EXPECT_TRUE(gray.ActiveInHierarchy());
    EXPECT_FALSE(At(claim, 0.08f, 0.5f).Near(At(gray, 0.08f, 0.5f), 30))
        << At(claim, 0.08f, 0.5f) << " " << At(gray, 0.08f, 0.5f);
}

} // namespace
} // namespace ui
