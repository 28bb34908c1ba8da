// What the player sees of the main screen in the window once the game has started: the shelf along the
// foot, the till of the sale button with the fill picture of its waiting sales, and nothing of the buttons
// still to come. The picture is also written to main-screen.png beside the test binary; the late game's, which
// the README shows (scripts/docs-pictures), to late-main-screen.png.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DataFolder.h"
#include "game/config/CommonConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Root.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/UIMain.h"
#include "tests/support/PlaySession.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace entry {
namespace {

using testsupport::Rgba;

constexpr const char* kMain = "Global/UIRoot/NormalRoot/UI_Main/Panel/Bottom/";
// The colours of the pieces (tools/content-gen/style.py): the till's orange, a coin's gold, the shelf's brown.
const Rgba kTillOrange = Rgba::Of("#F59A3C");
const Rgba kCoinGold = Rgba::Of("#FFC43D");
const Rgba kShelfBrown = Rgba::Of("#A8673A");

TEST(MainScreenPicture, TheTillShowsThePotsFillPictureOnTheShelf) {
    testsupport::GameSandbox sandbox{"main-screen"};
    testsupport::WindowBoot boot{sandbox};
    boot.Frames(30);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    framework::EntityScene& scene = *framework::Root::Instance()->Scene();
    production::World& world = *production::WorldSystem::GetCurrentWorld(scene);
    production::WorldSystem::AddMoney(world, 1234);
    world.saleTimes = economy::LoadedTables().Get<config::TbCommonConfig>()->SaleBtnStateTwo;
    ui::UIMain* main = ui::UIComponentSystem::GetWindow<ui::UIMain>(*scene.GetComponent<ui::UIComponent>());
    ASSERT_NE(main, nullptr) << "the main window was shown at start-up";
    ui::UIMainSystem::Refresh(*main);
    boot.Frames(2);
    boot.Window().Capture();
    ASSERT_TRUE(boot.Window().Backend().WriteScreenshot(platform::ExecutableFolder() / "main-screen.png"));

    const auto at = [&](const std::string& node, float fx, float fy) {
        return testsupport::ScreenPointIn(boot.Engine(), testsupport::NodeAt(boot.Engine(), kMain + node), fx, fy);
    };
    struct Probe {
        const char* what;
        input::ScreenPoint point;
        Rgba colour;
    };
    // Points of the till's drawing (a 115 x 100 canvas): its body right of the coin tray, and a coin that
    // only the second fill picture lays in the tray.
    const Probe probes[] = {
        {"the till's body", at("ES_SaleBtn/E_SaleButton", 73.0f / 115.38f, 0.65f), kTillOrange},
        {"a coin of the second fill picture", at("ES_SaleBtn/E_SaleButton", 38.0f / 115.38f, 0.43f), kCoinGold},
        {"the shelf by the screen's left edge", at("E_BottonBar", 0.05f, 0.3f), kShelfBrown},
        {"the shelf where the hidden upgrade button will be", at("ES_UpgradeBtn", 0.5f, 0.5f), kShelfBrown},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(boot.Window().At(probe.point).Near(probe.colour, 12))
            << probe.what << ": " << boot.Window().At(probe.point);
}

TEST(MainScreenPicture, TheLateGameReloadedOnTheClockItQuitAtOpensOnTheMainScreen) {
    testsupport::GameSandbox sandbox{"late-main-screen"};
    ASSERT_GT(testsupport::PlayUntil(sandbox, testsupport::WorldUnlocked<3>, 2 * 3600, 2 * 60), 0)
        << "the third world was not reached";
    testsupport::WindowBoot boot{sandbox};
    boot.Frames(60);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    const ui::UIComponent& windows = *framework::Root::Instance()->Scene()->GetComponent<ui::UIComponent>();
    EXPECT_TRUE(ui::UIComponentSystem::IsWindowInVisible(windows, ui::UIWindowId::UIMain));
    EXPECT_FALSE(ui::UIComponentSystem::IsWindowInVisible(windows, ui::UIWindowId::UIOfflineRevenue))
        << "no time passed away from the game, so nothing was earned away";
    boot.Window().Capture();
    ASSERT_TRUE(boot.Window().Backend().WriteScreenshot(platform::ExecutableFolder() / "late-main-screen.png"));
}

} // namespace
} // namespace entry
