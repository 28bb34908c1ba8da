// The level-up bars as the window draws them, over world 1 with one working producer the wallet can level,
// one it cannot and one getting ready, probed at their nodes; and the road a person with a mouse takes in the
// window: the sale button, the upgrade button and a bar's money button, clicked through SDL's queue. With
// MS_SCREENSHOT_DIR set, the picture is also written there as a PNG for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/WrapLevelComponent.h"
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

// Checks the upgrade window by what reaches the screen: colours sampled at a fraction of a node's
// rectangle, next to the node's active state. The fixture boots a window over a sandbox, and both
// tests begin with StartWorld, which clicks the first line open. Producers, the pot and the wallet
// are then set through the game's systems, while buttons are pressed with the mouse. A producer's
// row is found through the upgrade window's item list, so the window is opened before a row is
// asked for.
const testsupport::Rgba kPriceGold = testsupport::Rgba::Of("#FFC43D");
const testsupport::Rgba kGrey = testsupport::Rgba::Of("#8D8096");
const testsupport::Rgba kStarGold = testsupport::Rgba::Of("#FFE38F");
const testsupport::Rgba kBoothPurple = testsupport::Rgba::Of("#8C5CE0");
// This path and the gray one start at a producer's row; the two bottom buttons below start at the
// main window.
constexpr const char* kMoney = "Panel/ES_UpgradeBar/RightBtnArea/ES_MoneyBtn/E_MoneyButton";
constexpr const char* kMoneyGray = "Panel/ES_UpgradeBar/RightBtnArea/ES_MoneyGrayBtn/E_MoneyGrayButton";
constexpr const char* kUpgradeButton = "Panel/Bottom/ES_UpgradeBtn/E_UpgradeBtn";
constexpr const char* kSaleButton = "Panel/Bottom/ES_SaleBtn/E_SaleButton";

class UpgradeBarOnScreen : public ::testing::Test {
protected:
    // The sandbox and the boot are already built when this body runs; the 90 frames give the game
    // time to come up before the first click.
    UpgradeBarOnScreen() { boot.Frames(90); }

    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    // Neither the window nor the node is checked for null, so the window must exist and the path
    // must match.
    [[nodiscard]] static scene::SceneObject& WindowNode(UIWindowId id, std::string_view path) {
        return *UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
    }
    [[nodiscard]] static production::World& World() { return *production::WorldSystem::GetCurrentWorld(Scene()); }
    // Goes line by line and takes locked producers too. The first test relies on this order: index
    // 1 needs only its own unlocking, while index 2 also needs its line made available.
    [[nodiscard]] static std::vector<production::Producer*> Producers() {
        std::vector<production::Producer*> producers;
        production::ProductionLineComponentSystem::ForEachLine(
            *World().GetComponent<production::ProductionLineComponent>(), [&](production::ProductionLine& line) {
                production::ProducerComponentSystem::ForEachProducer(
                    production::ProductionLineSystem::GetProducerComponent(line),
                    [&](production::Producer& producer) { producers.push_back(&producer); });
            });
        return producers;
    }
    /// A click of the mouse's left button on the centre of `node`, as the desktop sends it.
    void Click(const scene::SceneObject& node) {
        // Taken once, so press and release land on the same point even if the node moves in
        // between.
        const input::ScreenPoint at = testsupport::ScreenPointIn(boot.Engine(), node, 0.5f, 0.5f);
        boot.Window().PushLeftButton(true, at);
        // A frame runs between press and release, so the game sees the button held down before it
        // goes up.
        boot.Frames(1);
        boot.Window().PushLeftButton(false, at);
        boot.Frames(2);
    }
    /// World 1's first line opened and its first producer put to work, by clicks.
    void StartWorld() {
        // The start button hangs on the world's own canvas and not in a UI window, so it is
        // searched from the world's instance.
        scene::SceneObject& instance = *World().GetComponent<presentation::WorldView>()->templateObjTransform.Get();
        Click(*UIFindHelper::FindDeepChild(instance, "3DCanvas/ES_UnlockFirstChild/E_UnlockBtn"));
        Click(WindowNode(UIWindowId::UINewProducerUnlock, "Panel/ES_GetBtn/E_GetButton"));
        // Once hidden, the rate window cannot lie over the buttons clicked later.
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UIRate);
    }
    void Draw(const char* name) {
        // The window gets 20 frames to open and draw before the picture is taken.
        boot.Frames(20);
        boot.Window().Capture(name);
    }
    // `fx` and `fy` are fractions of the node's rectangle: 0.5 and 0.5 give its centre, 0.1 a
    // point near an edge.
    [[nodiscard]] testsupport::Rgba At(const scene::SceneObject& node, float fx, float fy) {
        return boot.Window().At(testsupport::ScreenPointIn(boot.Engine(), node, fx, fy));
    }
    // Matches the row by the producer it holds, not by its place in the list. Without a match it
    // throws, which fails the test instead of returning a wrong node.
    [[nodiscard]] static scene::SceneObject& RowNode(const production::Producer& producer, std::string_view path) {
        for (const auto& row : UIComponentSystem::GetWindow<UIUpgrade>(Windows())->itemList)
            if (row.Get()->data.Get() == &producer)
                return *UIFindHelper::FindDeepChild(*row.Get()->View()->UITransform(), path);
        throw std::invalid_argument("no row");
    }
    /// The wallet set to `money` in one step: an empty wallet on the way would refresh the window with it.
    static void SetMoney(double money) {
        // Only the difference is moved: from 100 to 250 adds 150, from 100 to 40 costs 60, and an
        // equal amount touches nothing.
        const double now = economy::NumericHelper::GetMoney();
        if (money > now) economy::NumericHelper::AddCurrency({config::CurrencyType::Money, money - now, 0});
        if (money < now) {
            // A failed ASSERT in a helper leaves only the helper; the test that called it runs on.
            ASSERT_TRUE(economy::NumericHelper::CostCurrency({config::CurrencyType::Money, now - money, 0}));
        }
    }

    // Must stay above `boot`, which is built from it and has to be destroyed before it.
    testsupport::GameSandbox sandbox{"upgrade-bar-on-screen"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(UpgradeBarOnScreen, TheBarsShowTheirPricesStarsAndAvatarsAndLockedLinesStayOut) {
    StartWorld();
    // Set by hand because this test opens the upgrade window without ever clicking the sale
    // button; the other test clicks it.
    economy::GameStatsComponentSystem::SetBool(*Scene().GetComponent<economy::GameStatsComponent>(),
                                               economy::GameStatsType::HasClickSaleBtn);
    const std::vector<production::Producer*> producers = Producers();
    production::Producer& first = *producers.at(0);
    production::Producer& second = *producers.at(1);
    production::Producer& third = *producers.at(2);
    // Pays for the unlocks below; SetMoney later replaces the balance with the one the test needs.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1e9, 0});
    production::ProducerComponent& list = *production::ProducerSystem::GetProducerComponent(second);
    ASSERT_TRUE(production::ProducerComponentSystem::UnlockChild(list, second.DocData().Id));
    // The second producer goes through both steps after its unlock and so is at work. The third is
    // only unlocked, though its line takes both steps, and so its row shows the preparing info.
    production::ProducerSystem::OnAdAvailable(second);
    production::ProducerSystem::ManualAvailable(second);
    production::ProductionLine& line = *production::ProducerSystem::GetProductionLine(third);
    production::ProductionLineSystem::OnAdAvailable(line);
    production::ProductionLineSystem::ManualAvailable(line);
    ASSERT_TRUE(production::ProducerComponentSystem::UnlockChild(
        *production::ProducerSystem::GetProducerComponent(third), third.DocData().Id));
    // The first producer's next level is paid for, the second's is not.
    second.GetComponent<economy::WrapLevelComponent>()->level = 20;
    const double cheap = production::ProducerSystem::GetLevelUpCost(first).doubleValue;
    const double dear = production::ProducerSystem::GetLevelUpCost(second).doubleValue;
    // With equal costs no balance could pay for one level and not the other.
    ASSERT_LT(cheap, dear);
    // Costs of 10 and 30 would leave 20 in the wallet: enough for the first producer, too little
    // for the second.
    SetMoney((cheap + dear) / 2);

    Click(WindowNode(UIWindowId::UIMain, kUpgradeButton));
    ASSERT_TRUE(UIComponentSystem::IsWindowInVisible(Windows(), UIWindowId::UIUpgrade));
    Draw("upgrade_bars.png");

    const scene::SceneObject& pay = RowNode(first, kMoney);
    EXPECT_TRUE(pay.ActiveInHierarchy());
    // Sampled near the edge and not at the centre, to read the button's face and not what is
    // written on it. The tolerance leaves room for blending.
    EXPECT_TRUE(At(pay, 0.1f, 0.5f).Near(kPriceGold, 24)) << At(pay, 0.1f, 0.5f);
    const scene::SceneObject& gray = RowNode(second, kMoneyGray);
    EXPECT_TRUE(gray.ActiveInHierarchy());
    EXPECT_TRUE(At(gray, 0.1f, 0.5f).Near(kGrey, 30)) << At(gray, 0.1f, 0.5f);
    const scene::SceneObject& preparing = RowNode(third, "Panel/ES_UpgradePreparingInfo");
    EXPECT_TRUE(preparing.ActiveInHierarchy());
    EXPECT_FALSE(RowNode(third, "Panel/ES_UpgradeBar").ActiveInHierarchy());
    const scene::SceneObject& stars = WindowNode(UIWindowId::UIUpgrade, "Panel/E_StarCount/E_StarCountImage");
    EXPECT_TRUE(At(stars, 0.5f, 0.5f).Near(kStarGold, 24)) << At(stars, 0.5f, 0.5f);
    const scene::SceneObject& avatar = RowNode(first, "EG_ProducerIcon");
    bool booth = false; // the booth's purple foot, between its outlines
    // One hit among the five heights is enough, so the check does not hang on the exact height of
    // the foot.
    for (const float fy : {0.1f, 0.15f, 0.2f, 0.25f, 0.3f})
        booth = booth || At(avatar, 0.3f, fy).Near(kBoothPurple, 30);
    EXPECT_TRUE(booth) << "the avatar is drawn";
    for (const production::Producer* producer : producers) {
        // The third producer's line was made available above, so the loop passes over it. The
        // others still have a row, but its panel is off.
        if (!economy::FeatureGroup::IsManualAvailable(*production::ProducerSystem::GetProductionLine(*producer))) {
            EXPECT_FALSE(RowNode(*producer, "Panel").ActiveInHierarchy()) << "producer " << producer->DocData().Id;
        }
    }
}

TEST_F(UpgradeBarOnScreen, WithTheMouseThePotIsCollectedTheWindowOpensAndAProducerLevelsUp) {
    StartWorld();
    production::World& world = World();
    // Goes into the world's sale pot, not the wallet; the click on the sale button has to move it.
    production::WorldSystem::AddMoney(world, 500);
    boot.Frames(2);
    const double before = economy::NumericHelper::GetMoney();
    Click(WindowNode(UIWindowId::UIMain, kSaleButton));
    // Only growth is checked, not the amount; that the pot is emptied is checked apart.
    EXPECT_GT(economy::NumericHelper::GetMoney(), before) << "the pot collected";
    EXPECT_DOUBLE_EQ(world.saleMoney, 0);

    Click(WindowNode(UIWindowId::UIMain, kUpgradeButton));
    ASSERT_TRUE(UIComponentSystem::IsWindowInVisible(Windows(), UIWindowId::UIUpgrade));
    boot.Frames(20);
    production::Producer& first = *Producers().at(0);
    const int32_t level = production::ProducerSystem::GetLevel(first);
    // The click below needs the money button on show, so the collected pot must cover the first
    // level-up.
    ASSERT_TRUE(RowNode(first, kMoney).ActiveInHierarchy());
    Click(RowNode(first, kMoney));
    EXPECT_EQ(production::ProducerSystem::GetLevel(first), level + 1);
}

} // namespace
} // namespace ui
