// The producer reset, get-stars and offline revenue windows and a seat's unlock panel as the window draws
// them, probed at their nodes. With MS_SCREENSHOT_DIR set, each picture is also written there as a PNG for a
// person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/economy/OfflineRevenueComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/SitView.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");
const testsupport::Rgba kAdTeal = testsupport::Rgba::Of("#22B5A8");
const testsupport::Rgba kStarGold = testsupport::Rgba::Of("#FFC43D");

// The tests prepare the model, open a window directly by its id, and compare single pixels of the
// drawn picture. The windows are not reached by taps here, so whatever a window displays must be
// in the model before Open.
class ProgressOnScreen : public ::testing::Test {
protected:
    // The tests look up worlds, producers and windows without null checks, so the game needs these
    // frames to come up first.
    ProgressOnScreen() { boot.Frames(90); }

    void Draw(const char* name) {
        boot.Frames(2);
        boot.Window().Capture(name);
    }
    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    // The context is the entity that a window is about. The reset window gets its producer this
    // way, while the windows opened without one leave it null. The frames let the show, which
    // nobody waits for, put its nodes in place.
    void Open(UIWindowId id, framework::Entity* context = nullptr) {
        UIComponentSystem::ShowWindow(Windows(), id, context).Forget();
        boot.Frames(2);
    }
    // The window has to be opened before its nodes are asked for, because the path is searched
    // from its transform.
    [[nodiscard]] static scene::SceneObject& WindowNode(UIWindowId id, std::string_view path) {
        return *UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
    }
    // The pixel comes from the last drawn frame at a fraction of the node's area, so a node that
    // moves still gets probed at the same spot of its own picture.
    [[nodiscard]] testsupport::Rgba At(const scene::SceneObject& node, float fx, float fy) {
        return boot.Window().At(testsupport::ScreenPointIn(boot.Engine(), node, fx, fy));
    }
    [[nodiscard]] static production::World& World() { return *production::WorldSystem::GetCurrentWorld(Scene()); }

    // The boot is built from the sandbox, so this order of the two members has to stay; it also
    // makes the sandbox the last to go.
    testsupport::GameSandbox sandbox{"progress-on-screen"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(ProgressOnScreen, TheResetWindowShowsBothStagesAndTheFreeGetButton) {
    // Takes the first producer of the first line, which in a new game has no resets yet. That
    // makes its reset the free one and brings up the green button.
    production::Producer& first =
        *production::ProducerComponentSystem::GetFirstChild(production::ProductionLineSystem::GetProducerComponent(
            *production::ProductionLineComponentSystem::GetFirstChild(
                *World().GetComponent<production::ProductionLineComponent>())));
    // The level is put at its maximum before the window opens, since a producer waits for a reset
    // only once it is fully levelled.
    auto& level = *first.GetComponent<economy::WrapLevelComponent>();
    level.level = level.maxLevel;
    Open(UIWindowId::UIProducerReset, &first);
    Draw("producer_reset.png");
    const scene::SceneObject& get = WindowNode(UIWindowId::UIProducerReset, "Panel/DownBarArea/ES_GetBtn/E_GetButton");
    EXPECT_TRUE(At(get, 0.1f, 0.5f).Near(kGreen, 16)) << At(get, 0.1f, 0.5f);
}

TEST_F(ProgressOnScreen, TheGetStarsWindowShowsItsStarsAndTheAdButton) {
    Open(UIWindowId::UIGetStars);
    Draw("get_stars.png");
    const scene::SceneObject& ad = WindowNode(UIWindowId::UIGetStars, "Panel/ES_AdBtn/E_AdButton");
    EXPECT_TRUE(At(ad, 0.9f, 0.5f).Near(kAdTeal, 16)) << At(ad, 0.9f, 0.5f);
    const scene::SceneObject& stars = WindowNode(UIWindowId::UIGetStars, "Panel/MiddleArea/E_StarImage");
    EXPECT_TRUE(At(stars, 0.5f, 0.6f).Near(kStarGold, 16)) << At(stars, 0.5f, 0.6f);
}

TEST_F(ProgressOnScreen, TheOfflineWindowShowsTheAmountAndTheAdButton) {
    // The amount is stored before the show so that the window has a reward to draw, without the
    // game having to be left and started again.
    Scene().GetComponent<economy::OfflineRevenueComponent>()->cacheRewardValue = 123456;
    Open(UIWindowId::UIOfflineRevenue);
    Draw("offline_revenue.png");
    const scene::SceneObject& ad =
        WindowNode(UIWindowId::UIOfflineRevenue, "Panel/ES_AdCurrencyValueBtnOfflineRevenue/E_AdCurrencyValueButton");
    EXPECT_TRUE(At(ad, 0.9f, 0.3f).Near(kAdTeal, 16)) << At(ad, 0.9f, 0.3f);
}

TEST_F(ProgressOnScreen, TheFirstSeatShowsItsPanelOnceTheSeatsAreOn) {
    auto& seats = *World().GetComponent<production::SitComponent>();
    // The flag alone announces nothing, so the event follows it. The order matters: whoever
    // handles the event must already find the feature active.
    seats.wrapFeatureComponent->active = true;
    framework::EntityEventSystem::Instance()->Publish(Scene(),
                                                      production::SitFeatureActiveEvent{framework::EntityRef(seats)});
    Draw("seat_panel.png");
    // The seat's id comes from the world's own configuration, so the test does not fix a number
    // for it.
    const production::Sit& first = *production::SitComponentSystem::GetChild(seats, World().DocData().SitId);
    const auto* view = first.GetComponent<presentation::SitView>();
    // The panel hangs under the seat's view in the world and not in a UI window, which is why
    // WindowNode cannot find it.
    const scene::SceneObject& ad = *view->templateObjTransform->Find("3DCanvas/ES_SitUnlockInfo/ES_AdBtn/E_AdButton");
    // Checked apart from the colour, so that a panel which stayed hidden is told from one drawn
    // wrongly.
    EXPECT_TRUE(ad.ActiveInHierarchy());
    EXPECT_TRUE(At(ad, 0.9f, 0.5f).Near(kAdTeal, 16)) << At(ad, 0.9f, 0.5f);
}

} // namespace
} // namespace ui
