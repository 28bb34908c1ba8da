// The upgrade window as the window draws it, over world 1 with its first line at work, the second line's
// first producer getting ready and its second for sale, the first line's second producer getting ready too;
// probed at its nodes, scrolled to the bottom; and the upgrade button that opens it. With
// MS_SCREENSHOT_DIR set, the picture is also written there as a PNG for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/upgrade/UIUpgrade.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

// The expected colours are compared through Near with a tolerance of 24, so small differences in
// the drawn picture, such as those from blending, do not fail a probe.
const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");
const testsupport::Rgba kPriceGold = testsupport::Rgba::Of("#FFC43D");
const testsupport::Rgba kGemBlue = testsupport::Rgba::Of("#36B6F0");

class UpgradeOnScreen : public ::testing::Test {
protected:
    // The boot member is already built when this body runs, and the ninety frames pass before any
    // test body, so each test starts on a game that has been running for a while.
    UpgradeOnScreen() { boot.Frames(90); }

    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    // Both lookups are dereferenced without a check, so the window must already exist and the path
    // must name one of its descendants.
    [[nodiscard]] static scene::SceneObject& WindowNode(UIWindowId id, std::string_view path) {
        return *UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
    }
    // Taps the middle of the node, wherever the current layout puts it on screen, then runs two
    // frames so the game can act on the touch before the caller goes on.
    void Tap(const scene::SceneObject& node) {
        testsupport::TapAt(boot.Engine(), testsupport::ScreenPointIn(boot.Engine(), node, 0.5f, 0.5f));
        boot.Frames(2);
    }
    // Twenty frames pass before the capture, so a change made just before the call has time to
    // reach the picture.
    void Draw(const char* name) {
        boot.Frames(20);
        boot.Window().Capture(name);
    }
    // The position is given as fractions of the node's size, not in pixels: 0.5 and 0.5 is its
    // middle, and 0.1 and 0.5 lies near one edge at half height.
    [[nodiscard]] testsupport::Rgba At(const scene::SceneObject& node, float fx, float fy) {
        return boot.Window().At(testsupport::ScreenPointIn(boot.Engine(), node, fx, fy));
    }
    // Finds the row by the address of its producer, so it does not depend on the order of the
    // rows. A producer without a row throws, which fails the test at once.
    [[nodiscard]] static scene::SceneObject& RowNode(const production::Producer& producer, std::string_view path) {
        for (const auto& row : UIComponentSystem::GetWindow<UIUpgrade>(Windows())->itemList)
            if (row.Get()->data.Get() == &producer)
                return *UIFindHelper::FindDeepChild(*row.Get()->View()->UITransform(), path);
        throw std::invalid_argument("no row");
    }

    // The order of these two members matters: boot is built from sandbox, so sandbox must come
    // first, and being destroyed last it outlives the game that uses it.
    testsupport::GameSandbox sandbox{"upgrade-on-screen"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(UpgradeOnScreen, TheSheetShowsItsStarsAndRowsOverTheLowerScreen) {
    production::World& world = *production::WorldSystem::GetCurrentWorld(Scene());
    scene::SceneObject& instance = *world.GetComponent<presentation::WorldView>()->templateObjTransform.Get();
    Tap(*UIFindHelper::FindDeepChild(instance, "3DCanvas/ES_UnlockFirstChild/E_UnlockBtn"));
    Tap(WindowNode(UIWindowId::UINewProducerUnlock, "Panel/ES_GetBtn/E_GetButton"));
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UIRate);
    economy::GameStatsComponentSystem::SetBool(*Scene().GetComponent<economy::GameStatsComponent>(),
                                               economy::GameStatsType::HasClickSaleBtn);
    // The list runs line by line and, within a line, producer by producer. Indexes 0 and 1 are the
    // first line's producers, 2 and 3 the first two of the second line.
    std::vector<production::Producer*> producers;
    production::ProductionLineComponentSystem::ForEachLine(
        *world.GetComponent<production::ProductionLineComponent>(), [&](production::ProductionLine& line) {
            production::ProducerComponentSystem::ForEachProducer(
                production::ProductionLineSystem::GetProducerComponent(line),
                [&](production::Producer& producer) { producers.push_back(&producer); });
        });
    // A currency amount carries money in its second field and gems in its third, which is why a
    // million in money is written 1e6, 0 and the ten gems further down 0, 10.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e6, 0});
    production::Producer& second = *producers.at(1);
    ASSERT_TRUE(production::ProducerComponentSystem::UnlockChild(
        *production::ProducerSystem::GetProducerComponent(second), second.DocData().Id));
    production::ProductionLine& line = *production::ProducerSystem::GetProductionLine(*producers.at(2));
    // The line is first made available without its countdown and then acknowledged. Both steps
    // come before its first producer is bought, as a row is shown when its line is at work.
    production::ProductionLineSystem::OnAdAvailable(line);
    production::ProductionLineSystem::ManualAvailable(line);
    production::Producer& third = *producers.at(2);
    ASSERT_TRUE(production::ProducerComponentSystem::UnlockChild(
        *production::ProducerSystem::GetProducerComponent(third), third.DocData().Id));
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 10});
    Draw("upgrade_button.png");
    const scene::SceneObject& upgrade = WindowNode(UIWindowId::UIMain, "Panel/Bottom/ES_UpgradeBtn/E_UpgradeBtn");
    EXPECT_TRUE(At(upgrade, 0.3f, 0.5f).Near(kGreen, 24)) << At(upgrade, 0.3f, 0.5f);
    Tap(upgrade);
    // The name reads like the opposite, but the call is expected to return true here, when the
    // window is open.
    ASSERT_TRUE(UIComponentSystem::IsWindowInVisible(Windows(), UIWindowId::UIUpgrade));
    Draw("upgrade_window.png");
    UIUpgradeSystem::ScrollToPosition(*UIComponentSystem::GetWindow<UIUpgrade>(Windows()));
    boot.Frames(30); // the half-second scroll
    Draw("upgrade_window_bottom.png");

    // The fourth producer was never bought while its line is at work, so its row shows the unlock
    // part with the money price.
    const scene::SceneObject& buy = RowNode(*producers.at(3), "Panel/ES_UpgradeUnlock/ES_MoneyBtn/E_MoneyButton");
    EXPECT_TRUE(At(buy, 0.1f, 0.5f).Near(kPriceGold, 24)) << At(buy, 0.1f, 0.5f);
    // The third producer was bought above and its wait has not ended, so its row shows the
    // preparing part, where gems can skip the wait.
    const scene::SceneObject& skip =
        RowNode(third, "Panel/ES_UpgradePreparingInfo/BG/RightBtnArea/ES_GemBtn/E_GemButton");
    EXPECT_TRUE(At(skip, 0.1f, 0.5f).Near(kGemBlue, 24)) << At(skip, 0.1f, 0.5f);
}

} // namespace
} // namespace ui
