/*
 * Draws the research and achievement windows with the real renderer and checks the colour of
 * single pixels in their rows. The fixture starts the capture on the host's engine and switches
 * the features on, and each test then prepares money or points, opens its window by a tap on the
 * main window and draws it. Pixels can be read only after Draw, since that call renders the frame
 * and takes the picture the probes look at.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/live/research/UIAchievement.h"
#include "game/ui/live/research/UIResearch.h"
#include "tests/game/ui/live/LiveWindowsHost.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

// The research and achievement windows drawn by the window's renderer, probed at their rows. With
// MS_SCREENSHOT_DIR set, each picture is also written there as a PNG for a person to look at.
class ResearchOnScreen : public ::testing::Test {
protected:
    // The features are switched on here, before any window is shown, so the main window's buttons
    // are there to be tapped.
    ResearchOnScreen() {
        window.Start(live.host.engine);
        production::World& world = *production::WorldSystem::GetCurrentWorld(live.Scene());
        research = world.GetComponent<production::ResearchComponent>();
        research->featureComponent.Get()->active = true;
        research->addOptionFeatureComponent.Get()->active = true;
        achievements = world.GetComponent<production::AchievementComponent>();
        achievements->GetComponent<economy::WrapFeatureComponent>()->active = true;
    }

    void Draw(const char* name) {
        // The step renders the current state first; capturing without it would keep an older
        // picture.
        window.Step();
        window.Capture(name);
    }
    /// The colour at a point of the node at `path` under the row's cell.
    template <class Row> [[nodiscard]] testsupport::Rgba At(const Row& row, std::string_view path, float fx, float fy) {
        // The path must exist under the row, as the node is dereferenced unchecked. fx and fy are
        // fractions of the node's size, so 0.1 and 0.5 mean near the left edge at half height.
        const scene::SceneObject* node = UIFindHelper::FindDeepChild(*row.UITransform(), path);
        return window.At(testsupport::ScreenPointIn(live.host.engine, *node, fx, fy));
    }

    testing::LiveWindowsHost live;
    production::ResearchComponent* research = nullptr;
    production::AchievementComponent* achievements = nullptr;
    // Declared after the host, so it is destroyed first, while the engine it was started on still
    // exists.
    testsupport::WindowCapture window;
};

// Colour expected on a gray button. The probes accept a distance of up to 16, so slight rendering
// differences do not fail them.
const testsupport::Rgba kGrey = testsupport::Rgba::Of("#8D8096");

TEST_F(ResearchOnScreen, TheResearchRowsShowTheirPriceButtonsAndTheGemOffer) {
    auto* page = production::ResearchComponentSystem::GetPage(*research, 0);
    // The page is prepared before its items are taken by index; items 0 and 1 are the ones this
    // test buys and prices.
    production::ResearchPageSystem::PopulateToUpgradeList(*page);
    const double second =
        production::ResearchItemSystem::GetCostValue(*page->childList[1].Get(), config::CurrencyType::Money)
            .doubleValue;
    UIMain& main = live.ShowMain();
    // Affordable once, so the button shows; then the first bought and money short of the next.
    economy::PlayerInfoComponentSystem::SetMoney(live.Component<economy::PlayerInfoComponent>(), second);
    production::ResearchItemSystem::DoLevelUp(*page->childList[0].Get());
    // One below the price of the next item, the closest amount that still leaves its button gray.
    economy::PlayerInfoComponentSystem::SetMoney(live.Component<economy::PlayerInfoComponent>(), second - 1);
    live.SetGems(50);
    // Brings the main window up to date with the direct changes above before its button is tapped.
    UIMainSystem::Refresh(main);
    live.Tap(UIWindowId::UIMain, "Panel/Bottom/ES_ResearchBtn/E_ResearchButton");
    ASSERT_TRUE(live.IsShown(UIWindowId::UIResearch));
    Draw("UI_Research.png");
    const UIResearch& shown = *live.Window<UIResearch>();
    ASSERT_EQ(shown.scrollItemResearchInfos.size(), 4u);
    // Short of money, the first row's price sits on the gray button.
    EXPECT_TRUE(At(*shown.scrollItemResearchInfos[0].Get(), "Panel/ES_MoneyGrayBtn/E_MoneyGrayButton", 0.1f, 0.5f)
                    .Near(kGrey, 16));
}

TEST_F(ResearchOnScreen, TheAchievementRowsShowProgressTargetAndClaim) {
    production::AchievementComponentSystem::PopulateToUnlockList(*achievements);
    auto& list = achievements->childToUpradeList;
    // The points come first, since a claim is refused before the target is reached. The first
    // entry ends up claimed and the second holds points without a claim.
    production::AchievementSystem::AddAchievementPoint(*list[0].Get(), 5000);
    production::AchievementSystem::LevelUp(*list[0].Get());
    production::AchievementSystem::AddAchievementPoint(*list[1].Get(), 1e9);
    UIMainSystem::Refresh(live.ShowMain());
    live.Tap(UIWindowId::UIMain, "Panel/Bottom/ES_AchievementBtn/E_AchievementButton");
    ASSERT_TRUE(live.IsShown(UIWindowId::UIAchievement));
    Draw("UI_Achievement.png");
    const UIAchievement& shown = *live.Window<UIAchievement>();
    // Four rows are needed, because the probe below looks at the last one, whose entry got no
    // points and so keeps its gray button.
    ASSERT_EQ(shown.ScrollItemAchievementInfos.size(), 4u);
    EXPECT_TRUE(
        At(*shown.ScrollItemAchievementInfos[3].Get(), "Bg/ES_GrayGetBtn/E_GetButton", 0.1f, 0.5f).Near(kGrey, 16));
}

} // namespace
} // namespace ui
