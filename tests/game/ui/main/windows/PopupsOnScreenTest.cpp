// A new game as the window draws it: world 1 waiting for its start button, and the first producer's pop-up
// after the tap, probed at their nodes. With MS_SCREENSHOT_DIR set, each picture is also written there as a
// PNG for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/economy/NumericHelper.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/UIMain.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

// The probes compare a drawn pixel with these through Near and a margin of 16, so a slight shift
// in a drawn colour still passes.
const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");
const testsupport::Rgba kPriceGold = testsupport::Rgba::Of("#FFC43D");
const testsupport::Rgba kBoothPurple = testsupport::Rgba::Of("#8C5CE0");

// The tests act through taps at a node's screen point, let Draw run frames and take the picture,
// then read single pixels with At. A probe sees what the window last drew, so Draw has to come
// between a tap and its probe.
class NewGameOnScreen : public ::testing::Test {
protected:
    // The node helpers dereference what they look up, so the world's view and the main window must
    // be up before a test body starts.
    NewGameOnScreen() { boot.Frames(90); }

    // The frames come before the capture so that the last tap or model change can reach the
    // picture.
    void Draw(const char* name) {
        boot.Frames(2);
        boot.Window().Capture(name);
    }
    // This button belongs to the world's own instance, under its 3DCanvas, and not to a UI window,
    // so the search starts from the world view's template object.
    [[nodiscard]] static scene::SceneObject& StartButton() {
        production::World& world = *production::WorldSystem::GetCurrentWorld(testsupport::GameBoot::Scene());
        scene::SceneObject& instance = *world.GetComponent<presentation::WorldView>()->templateObjTransform.Get();
        return *UIFindHelper::FindDeepChild(instance, "3DCanvas/ES_UnlockFirstChild/E_UnlockBtn");
    }
    // Valid once the producer pop-up has been opened, because the search starts from that window's
    // transform.
    [[nodiscard]] static scene::SceneObject& PopupNode(std::string_view path) {
        const auto& windows = *testsupport::GameBoot::Scene().GetComponent<UIComponent>();
        const UIWindow& window = *UIComponentSystem::GetWindow(windows, UIWindowId::UINewProducerUnlock);
        return *UIFindHelper::FindDeepChild(*window.UITransform(), path);
    }
    // The fractions run across the node, with 0.5, 0.5 as its middle. The height counts from the
    // bottom: the booth's foot is probed at 0.15.
    [[nodiscard]] testsupport::Rgba At(const scene::SceneObject& node, float fx, float fy) {
        return boot.Window().At(testsupport::ScreenPointIn(boot.Engine(), node, fx, fy));
    }

    // Declared before the boot, which takes it in its constructor. Members are destroyed in
    // reverse order, so the sandbox also outlives the game running in it.
    testsupport::GameSandbox sandbox{"new-game-on-screen"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(NewGameOnScreen, TheStartButtonWaitsOverWorldOneAndItsTapPresentsTheFirstProducer) {
    Draw("world_1_start.png");
    EXPECT_TRUE(At(StartButton(), 0.75f, 0.3f).Near(kGreen, 16)) << At(StartButton(), 0.75f, 0.3f);

    testsupport::TapAt(boot.Engine(), testsupport::ScreenPointIn(boot.Engine(), StartButton(), 0.5f, 0.5f));
    Draw("new_producer.png");
    EXPECT_TRUE(At(PopupNode("Panel/ES_GetBtn/E_GetButton"), 0.1f, 0.5f).Near(kGreen, 16));
    // The portrait is the producer's booth, its purple base at the foot.
    EXPECT_TRUE(At(PopupNode("Panel/EG_UnlockItem"), 0.2f, 0.15f).Near(kBoothPurple, 16))
        << At(PopupNode("Panel/EG_UnlockItem"), 0.2f, 0.15f);
}

TEST_F(NewGameOnScreen, TheUnlockWindowShowsTheNextWorldsPictureAndItsPrice) {
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    production::WorldComponent& worlds = *production::WorldSystem::GetWorldComponent(scene);
    // Setting the flag puts world 2 on offer directly, without playing up to that point.
    worlds.secondWorldUnlockFeatureComponent->active = true;
    production::World& next = *production::WorldComponentSystem::GetChild(worlds, 2);
    // The wallet gets the unlock cost before the window opens, because the window chooses between
    // the payable button and its gray twin when it is shown.
    economy::NumericHelper::AddCurrency(production::WorldSystem::GetUnlockCost(next));
    // The flag was written straight into the model, so the main window is refreshed by hand to
    // bring up the button tapped below.
    UIMainSystem::Refresh(*GetMainWindow(scene));
    const auto& windows = *scene.GetComponent<UIComponent>();
    const UIWindow& main = *UIComponentSystem::GetWindow(windows, UIWindowId::UIMain);
    testsupport::TapAt(boot.Engine(), testsupport::ScreenPointIn(
                                          boot.Engine(),
                                          *UIFindHelper::FindDeepChild(*main.UITransform(),
                                                                       "Panel/ES_NextNewWorldBtn/E_NextWorldButton"),
                                          0.5f, 0.5f));
    Draw("world_unlock.png");
    const UIWindow& unlock = *UIComponentSystem::GetWindow(windows, UIWindowId::UIWorldUnlock);
    const scene::SceneObject& pay =
        *UIFindHelper::FindDeepChild(*unlock.UITransform(), "Panel/ES_MoneyBtn/E_MoneyButton");
    EXPECT_TRUE(At(pay, 0.08f, 0.5f).Near(kPriceGold, 16)) << At(pay, 0.08f, 0.5f);
}

} // namespace
} // namespace ui
