/*
 * Draws the live windows through a real capture window and compares the colour of single points
 * with the colours expected there. The fixture stocks two pockets and one gift, and each test
 * shows a window, calls Draw and then probes points with At. Draw has to come after the last
 * change of the windows and before the probes, since the probes read what was drawn. Only a few
 * points are checked, so these tests guard visibility and rough placement and not the exact
 * picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/economy/BackpackComponent.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/ui/live/LiveWindowsHost.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

// The windows drawn by the window's renderer, probed at their nodes. With MS_SCREENSHOT_DIR set, each
// picture is also written there as a PNG for a person to look at.
class LiveWindowsOnScreen : public ::testing::Test {
protected:
    // Leaves 3 of item 201, 1000 of item 202 and gift 1 with 12 pieces and an amount to claim. The
    // backpack then has three things to list, and the gift's get button has something to pay.
    LiveWindowsOnScreen() {
        window.Start(live.host.engine);
        auto& backpack = live.Component<economy::BackpackComponent>();
        economy::PocketSystem::Add(*economy::BackpackComponentSystem::GetChild(backpack, 201), 3);
        economy::PocketSystem::Add(*economy::BackpackComponentSystem::GetChild(backpack, 202), 1000);
        production::World& world = *production::WorldSystem::GetCurrentWorld(live.Scene());
        auto& gifts =
            production::LiveComponentSystem::GetLiveGiftComponent(*production::LiveComponentSystem::Of(world));
        gift = production::LiveGiftComponentSystem::GetChild(gifts, 1);
        gift->count = 12;
        gift->collectMoney = 1234567;
    }

    // The step runs first so that the captured picture holds the state the test has just set up.
    void Draw(const char* name) {
        window.Step();
        window.Capture(name);
    }
    // Finds the node's place on the screen and reads the pixel there. The point is the middle of
    // the node unless fx and fy move it, as the button probes do with 0.1 or 0.2.
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx = 0.5f, float fy = 0.5f) {
        return window.At(testsupport::ScreenPointIn(live.host.engine, live.Node(id, path), fx, fy));
    }

    // Members are destroyed in reverse order, so the capture window goes before the host whose
    // engine it was started on. The gift pointer leads into the host's world and is valid only as
    // long as the host.
    testing::LiveWindowsHost live;
    production::LiveGift* gift = nullptr;
    testsupport::WindowCapture window;
};

// Green is expected on the buttons that can act and on the ticket's picture, grey on the gray
// twins.
const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");
const testsupport::Rgba kGrey = testsupport::Rgba::Of("#8D8096");

TEST_F(LiveWindowsOnScreen, TheBackpackShowsItsCellsOverTheMainWindow) {
    UIMainSystem::Refresh(live.ShowMain());
    live.Tap(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_BackpackBtn/E_Button");
    Draw("UI_BackPack.png");
    const scene::SceneObject& content = live.Node(UIWindowId::UIBackPack, "Panel/E_ScrollView/Viewport/EG_Content");
    // Two stocked pockets and one gift make three cells. The test ends here on another count,
    // because the first two children are used below.
    ASSERT_EQ(content.ChildCount(), 3u);
    // The cells sit side by side, each on its cream frame.
    const auto left = testsupport::ScreenPointIn(live.host.engine, content.Child(0), 0.5f, 0.5f);
    const auto right = testsupport::ScreenPointIn(live.host.engine, content.Child(1), 0.5f, 0.5f);
    EXPECT_LT(left.x, right.x);
    EXPECT_FLOAT_EQ(left.y, right.y);
}

TEST_F(LiveWindowsOnScreen, TheUseWindowGraysTheButtonsThatCannotAct) {
    auto& backpack = live.Component<economy::BackpackComponent>();
    // Two of the 1000 pieces get chosen, which is neither zero nor the full pocket, so add and use
    // both have to be drawn green.
    live.Show(UIWindowId::UIBackpackUseGoods, economy::BackpackComponentSystem::GetChild(backpack, 202));
    live.Tap(UIWindowId::UIBackpackUseGoods, "Panel/MiddleArea/EG_SelectCount/E_AddButton");
    live.Tap(UIWindowId::UIBackpackUseGoods, "Panel/MiddleArea/EG_SelectCount/E_AddButton");
    Draw("UI_BackpackUseGoods.png");
    EXPECT_TRUE(
        At(UIWindowId::UIBackpackUseGoods, "Panel/MiddleArea/EG_SelectCount/E_AddButton", 0.2f, 0.5f).Near(kGreen, 16));
    EXPECT_TRUE(At(UIWindowId::UIBackpackUseGoods, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 16));

    // Hiding and showing again starts from nothing chosen, so without a tap subtract and use now
    // have to be drawn in their gray form.
    live.Hide(UIWindowId::UIBackpackUseGoods);
    live.Show(UIWindowId::UIBackpackUseGoods, economy::BackpackComponentSystem::GetChild(backpack, 201));
    Draw("UI_BackpackUseGoods_none.png");
    EXPECT_TRUE(At(UIWindowId::UIBackpackUseGoods, "Panel/MiddleArea/EG_SelectCount/E_SubtractGray", 0.2f, 0.5f)
                    .Near(kGrey, 16));
    EXPECT_TRUE(At(UIWindowId::UIBackpackUseGoods, "Panel/ES_GrayGetBtn/E_GetButton", 0.1f, 0.5f).Near(kGrey, 16));
}

TEST_F(LiveWindowsOnScreen, TheCardsShowTheirItemAndClaim) {
    auto& backpack = live.Component<economy::BackpackComponent>();
    live.Show(UIWindowId::UIBackpackGoodsInstruction, economy::BackpackComponentSystem::GetChild(backpack, 201));
    Draw("UI_BackpackGoodsInstruction.png");
    // The ticket's green fills the middle of its picture.
    EXPECT_TRUE(
        At(UIWindowId::UIBackpackGoodsInstruction, "Panel/MiddleArea/E_Bg/E_ItemImg", 0.75f, 0.5f).Near(kGreen, 16));
    live.Hide(UIWindowId::UIBackpackGoodsInstruction);

    // The gift carries 1234567 to claim from the constructor. With nothing collected the green
    // button would not be shown.
    live.Show(UIWindowId::UIGiftInstruction, gift);
    Draw("UI_GiftInstruction.png");
    EXPECT_TRUE(At(UIWindowId::UIGiftInstruction, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 16));
}

TEST_F(LiveWindowsOnScreen, TheMachineShowsItsTwoLevels) {
    auto& machine = live.Component<production::AutoLikeComponent>();
    // The machine is activated before the main window is refreshed, so that the first picture is
    // drawn with the machine already active.
    production::AutoLikeComponentSystem::Activate(machine);
    UIMainSystem::Refresh(live.ShowMain());
    Draw("UI_Main_machine.png");
    live.Show(UIWindowId::UIAutoMachine, &machine);
    Draw("UI_AutoMachine.png");
    EXPECT_TRUE(
        At(UIWindowId::UIAutoMachine, "Panel/EG_Upgrade/ES_GemGrayBtn/E_GemGrayButton", 0.1f, 0.5f).Near(kGrey, 16));
}

} // namespace
} // namespace ui
