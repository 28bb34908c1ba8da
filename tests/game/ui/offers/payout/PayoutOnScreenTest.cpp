// The pay-out windows and the main screen's bank buttons and side-bar entry as the window draws them, probed
// at their nodes. With MS_SCREENSHOT_DIR set, each picture is also written there as a PNG for a person to
// look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/UIMain.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

// Expected face colours of the take-out buttons: green for the free one, teal for the ad one.
// Probes compare with a tolerance of 16 rather than exactly.
const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");
const testsupport::Rgba kTeal = testsupport::Rgba::Of("#22B5A8");

// Unlike the headless tests, this fixture boots with a window, so a test can read the colour drawn
// at a node as well as the node's state.
class PayoutOnScreen : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so the 90 frames bring up the main
    // screen before a test touches it.
    PayoutOnScreen() { boot.Frames(90); }

    // Two more frames run first so that the latest changes are drawn before the capture. The tests
    // call this before probing colours with At.
    void Draw(const char* name) {
        boot.Frames(2);
        boot.Window().Capture(name);
    }
    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    // The window must already be known to the UI component and must contain the path, since both
    // lookups are dereferenced directly.
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        return *UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
    }
    // fx and fy choose the spot inside the node: 0.1 and 0.5 probe near one side at half height.
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx, float fy) {
        return boot.Window().At(testsupport::ScreenPointIn(boot.Engine(), Node(id, path), fx, fy));
    }
    // The task returned by ShowWindow is dropped, so the frames that follow are what carry the
    // opening through.
    void Show(UIWindowId id, framework::Entity* context) {
        UIComponentSystem::ShowWindow(Windows(), id, context).Forget();
        boot.Frames(160); // the decline button fades in
    }
    [[nodiscard]] static offers::PiggyBankComponent& Piggy() {
        return *Scene().GetComponent<offers::PiggyBankComponent>();
    }
    [[nodiscard]] static offers::DiamondBankComponent& Diamond() {
        return *Scene().GetComponent<offers::DiamondBankComponent>();
    }

    // The sandbox is declared before the boot that is built on it. Members are destroyed in
    // reverse order, so it also outlives the boot; swapping the two lines would break both.
    testsupport::GameSandbox sandbox{"payout-on-screen"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(PayoutOnScreen, TheBankWindowsShowTheirSavingsAndTakeOuts) {
    // Four saved steps are enough for the free and the ad take-out to show side by side, which the
    // two colour probes rely on.
    Piggy().saveTimes = 4;
    Piggy().moneySaved = 1200;
    Show(UIWindowId::UIPiggyBank, &Piggy());
    Draw("piggy_bank.png");
    EXPECT_TRUE(At(UIWindowId::UIPiggyBank, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 16));
    EXPECT_TRUE(
        At(UIWindowId::UIPiggyBank, "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton", 0.9f, 0.5f).Near(kTeal, 16));
    // The first window is hidden so that it cannot cover the next picture and its probes.
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UIPiggyBank);

    offers::DiamondBankComponentSystem::Unlock(Diamond());
    // Ten steps fill the diamond bank, which is what brings up the full mark checked below.
    Diamond().saveTimes = 10;
    Diamond().gemSaved = 50;
    Show(UIWindowId::UIDiamondPig, &Diamond());
    Draw("diamond_bank.png");
    EXPECT_TRUE(At(UIWindowId::UIDiamondPig, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 16));
    EXPECT_TRUE(Node(UIWindowId::UIDiamondPig, "Panel/E_Progress_Max").ActiveInHierarchy());
}

TEST_F(PayoutOnScreen, TheMainScreenShowsTheBanksAndASideBarInformation) {
    Piggy().GetComponent<economy::WrapFeatureComponent>()->active = true;
    // A full bank is what gives the main button its red dot, so the steps are set to the maximum
    // before the frames run.
    Piggy().saveTimes = Piggy().saveMaxTimes;
    offers::PiggyBankComponentSystem::StartSpawn(Piggy());
    offers::DiamondBankComponentSystem::Unlock(Diamond());
    auto& informations = *Scene().GetComponent<offers::SideBarInformationComponent>();
    offers::SideBarInformationComponentSystem::Spawn(informations);
    offers::SideBarInformationComponentSystem::SpawnCommon(informations);
    boot.Frames(120);
    Draw("main_payout.png");
    EXPECT_TRUE(Node(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_PiggyBankBtn/E_PiggybanButton/E_RedDot")
                    .ActiveInHierarchy());
    EXPECT_TRUE(Node(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_DiamondPigBtn").ActiveInHierarchy());
}

TEST_F(PayoutOnScreen, TheOfferWindowsShowTheirPictureAmountAndClaims) {
    auto& informations = *Scene().GetComponent<offers::SideBarInformationComponent>();
    offers::SideBarInformationComponentSystem::Spawn(informations);
    boot.Frames(2);
    UIMain& main = *GetMainWindow(Scene());
    // Calling back() on an empty list is undefined, so the test has to stop here if no entry was
    // spawned.
    ASSERT_FALSE(main.esSideBarInformationList.empty());
    auto* entry = main.esSideBarInformationList.back().Get();
    // The window needs the model entity as its context, not the entry on the main screen. The loop
    // does not break, so the last matching child is taken.
    framework::Entity* information = nullptr;
    for (const auto& child : informations.Children())
        if (framework::IsA<offers::SideBarInformation>(*child.value)) information = child.value.get();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(information, nullptr);
    Show(UIWindowId::UISideBarInformation, information);
    Draw("side_bar_information.png");
    EXPECT_TRUE(At(UIWindowId::UISideBarInformation, "Panel/ES_AdCurrencyValueBtnInformation/E_AdCurrencyValueButton",
                   0.9f, 0.5f)
                    .Near(kTeal, 16));
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UISideBarInformation);

    production::World& world = *production::WorldSystem::GetCurrentWorld(Scene());
    // Pickups belong to the current world, whereas the side-bar component sits on the scene.
    auto& pickups = *world.GetComponent<offers::RewardInEnvironmentComponent>();
    // Marks the free first money reward as used. Otherwise the window would offer only the free
    // button and there would be no teal to probe.
    pickups.hasMoneyFirstTimeFree = true;
    // Row 101 is a money reward, so the money flag above is the one that counts.
    pickups.tempRewordInEnvironmentList = {101};
    offers::RewardInEnvironmentComponentSystem::Spawn(pickups);
    boot.Frames(2);
    framework::Entity* reward = nullptr;
    for (const auto& child : pickups.Children())
        if (framework::IsA<offers::RewardInEnvironment>(*child.value)) reward = child.value.get();
    ASSERT_NE(reward, nullptr);
    Show(UIWindowId::UIRewardInEnvironment, reward);
    Draw("reward_in_environment.png");
    EXPECT_TRUE(At(UIWindowId::UIRewardInEnvironment, "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton", 0.9f, 0.5f)
                    .Near(kTeal, 16));
}

} // namespace
} // namespace ui
