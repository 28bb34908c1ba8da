// The world's two panels in a booted game: the start button over the first line with its finger, and the
// reset offer once everything is built, with its price and its refusals.

#include <gtest/gtest.h>

#include "game/economy/GameStatsComponent.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/ui/main/panels/ESUnlockFirstChild.h"
#include "game/ui/main/panels/ESWorldResetInfo.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

using testing::BootedScreen;

// Drives world 1's start button and reset offer in a booted game, and reads the outcome back from
// canvas nodes, the panels' own fields and the models behind them. The paths below start at a
// world's canvas, and the fixture's static helpers look the nodes up anew at each call, which
// matters because a reset replaces the panels. The tests mostly change the model first and then
// cause a money change, since that makes the panels read the model again.
constexpr const char* kStart = "ES_UnlockFirstChild";
constexpr const char* kReset = "ES_WorldResetInfo";
constexpr const char* kPay = "ES_WorldResetInfo/ES_MoneyUnlockBtn/E_MoneyUnlockButton";
constexpr const char* kGray = "ES_WorldResetInfo/ES_MoneyUnlockGrayBtn/E_MoneyUnlockGrayButton";

class WorldPanels : public ::testing::Test {
protected:
    [[nodiscard]] static presentation::WorldView& View(int32_t world) {
        return *BootedScreen::World(world).GetComponent<presentation::WorldView>();
    }
    // The panel is dereferenced at once, so the world's view must be loaded first: the first test
    // loads world 2 before it asks for its panel.
    [[nodiscard]] static ESUnlockFirstChild& StartPanel(int32_t world = 1) {
        return static_cast<ESUnlockFirstChild&>(*View(world).esUnlockFirstChild.Get());
    }
    // A pointer, unlike StartPanel, so that a test can assert the panel is there after a reset.
    [[nodiscard]] static ESWorldResetInfo* ResetPanel(int32_t world = 1) {
        return static_cast<ESWorldResetInfo*>(View(world).esWorldResetInfo.Get());
    }
    // False as well when a parent is inactive, so a button inside the hidden offer counts as not
    // shown whatever its own flag says.
    [[nodiscard]] static bool Shown(const char* path, int32_t world = 1) {
        return BootedScreen::CanvasNode(world, path).ActiveInHierarchy();
    }
    [[nodiscard]] static std::string Price(const char* button) {
        return BootedScreen::CanvasNode(1, std::string(button) + "/ES_MoneyText/E_MoneyValueText")
            .GetComponent<uikit::Text>()
            ->GetText();
    }
    // Costs exactly the balance, which leaves 0; a RefreshPanels after it puts 1 back.
    static void SpendAllMoney() {
        economy::NumericHelper::CostCurrency({config::CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
    }
    // A money change refreshes the current world's panels.
    static void RefreshPanels() { BootedScreen::GiveMoney(1); }

    // gtest makes a fixture object per test, so each test boots its own screen.
    BootedScreen screen{"world-panels"};
};

TEST_F(WorldPanels, TheStartButtonShowsWithItsFingerUntilTheFirstLineIsManuallyAvailable) {
    EXPECT_TRUE(Shown(kStart));
    EXPECT_EQ(StartPanel().beginnerGuideFingerView.state, GuideFinger::State::Shown);
    EXPECT_FALSE(Shown(kReset)) << "nothing is built yet";

    screen.TapCanvas(1, "ES_UnlockFirstChild/E_UnlockBtn");
    EXPECT_FALSE(Shown(kStart));
    EXPECT_EQ(StartPanel().beginnerGuideFingerView.state, GuideFinger::State::Retired);
    EXPECT_TRUE(
        economy::GameStatsComponentSystem::GetBool(*BootedScreen::Scene().GetComponent<economy::GameStatsComponent>(),
                                                   economy::GameStatsType::HasClickUnlockFirstChildBtn));

    // Every later refresh keeps it hidden, and another world's start button points with no finger.
    BootedScreen::GiveMoney(1);
    screen.boot.Frames(2, BootedScreen::kFrameMs);
    EXPECT_FALSE(Shown(kStart));
    presentation::WorldViewSystem::Load(View(2)).Forget();
    screen.boot.Frames(2, BootedScreen::kFrameMs);
    EXPECT_EQ(StartPanel(2).beginnerGuideFingerView.state, GuideFinger::State::None);
}

TEST_F(WorldPanels, TheResetOfferShowsOnceEverythingIsBuiltWithThePriceOnTheButtonTheWalletAllows) {
    production::World& world = BootedScreen::World(1);
    // The second argument names a producer to leave locked, so the offer lacks just this one.
    const int32_t lastProducer = 10;
    BootedScreen::BuildEverything(world, lastProducer);
    RefreshPanels();
    EXPECT_FALSE(Shown(kReset)) << "one producer is still locked";
    // ActiveSelf, because the hidden panel above would make Shown false for both buttons.
    EXPECT_TRUE(BootedScreen::CanvasNode(1, kGray).ActiveSelf()) << "the buttons are set while the panel hides";
    EXPECT_FALSE(BootedScreen::CanvasNode(1, kPay).ActiveSelf());
    EXPECT_FALSE(Price(kGray).empty());

    BootedScreen::BuildEverything(world);
    ASSERT_TRUE(production::ProductionLineComponentSystem::AllUnlock(
        *world.GetComponent<production::ProductionLineComponent>()));
    RefreshPanels();
    ASSERT_TRUE(Shown(kReset));
    const std::string price = Price(kPay);
    struct Case {
        const char* what;
        bool canPay;
    };
    // The order matters: the wallet is emptied first, then receives the reset cost and no more, so
    // a balance that just covers the price must be enough.
    for (const Case c : {Case{"short of money", false}, Case{"the money comes in", true}}) {
        if (c.canPay) {
            BootedScreen::GiveMoney(production::WorldSystem::GetResetCost(world).doubleValue);
        } else {
            SpendAllMoney();
        }
        screen.boot.Frames(1, BootedScreen::kFrameMs);
        EXPECT_EQ(Shown(kPay), c.canPay) << c.what;
        EXPECT_EQ(Shown(kGray), !c.canPay) << c.what;
        // The gray button carries the price in both cases, also while it is the hidden one.
        EXPECT_EQ(Price(kGray), price) << c.what;
    }
}

TEST_F(WorldPanels, AResetTapResetsTheWorldOnceHoweverOftenItIsTapped) {
    production::World& world = BootedScreen::World(1);
    BootedScreen::BuildEverything(world);
    RefreshPanels();
    ASSERT_TRUE(Shown(kPay));
    // The camera glides to the built world's frame, which shows the panel under the last line.
    screen.boot.Frames(60, BootedScreen::kFrameMs);
    const int32_t resets = production::WorldSystem::GetReset(world);
    // Turns false once the panel is gone, where a plain pointer would dangle after the reset.
    const framework::EntityRef<ESWorldResetInfo> panel(ResetPanel());
    // Taken once, before the first tap: the later taps go to the same spot on the screen even if
    // the button has been replaced by then.
    const input::ScreenPoint pay =
        testsupport::ScreenPointIn(screen.boot.Engine(), BootedScreen::CanvasNode(1, kPay), 0.5f, 0.5f);
    // Two taps with no frame between them and a third one frame later cover a reset that is
    // requested and one that is under way.
    testsupport::TapAt(screen.boot.Engine(), pay);
    testsupport::TapAt(screen.boot.Engine(), pay);
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    testsupport::TapAt(screen.boot.Engine(), pay);
    screen.boot.Frames(60, BootedScreen::kFrameMs);
    EXPECT_EQ(production::WorldSystem::GetReset(world), resets + 1) << "one reset";
    EXPECT_FALSE(panel) << "the reset built the world's panels anew";
    ASSERT_NE(ResetPanel(), nullptr);
    EXPECT_FALSE(Shown(kReset)) << "the world starts again from its first line";
}

TEST_F(WorldPanels, ARefusedResetChangesNothingAndTheNextTapIsTakenAgain) {
    production::World& world = BootedScreen::World(1);
    BootedScreen::BuildEverything(world);
    SpendAllMoney();
    RefreshPanels();
    ASSERT_TRUE(Shown(kGray));
    ESWorldResetInfo& panel = *ResetPanel();
    const int32_t resets = production::WorldSystem::GetReset(world);
    // The handler is called directly because the gray button stands in place of the one that pays;
    // the refusal must come from the handler itself.
    ESWorldResetInfoSystem::OnUnlock(panel);
    screen.boot.Frames(2, BootedScreen::kFrameMs);
    EXPECT_EQ(production::WorldSystem::GetReset(world), resets);
    EXPECT_EQ(ResetPanel(), &panel);
    EXPECT_FALSE(panel.isResetting) << "a refused reset leaves the button ready";
}

} // namespace
} // namespace ui
