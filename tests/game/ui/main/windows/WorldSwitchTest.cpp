// Moving between worlds by taps in a booted game: which arrows show along the chain of worlds, the world
// unlock window's picture, price and payment, and one switch at a time.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/WorldSwitch.h"
#include "game/ui/main/windows/UIWorldUnlock.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

using testing::BootedScreen;

// kNext and kNextNew end in the same node name and differ only in the parent. The first leads to a
// world already unlocked, the second opens the unlock window for one on offer. The last two paths
// belong to that unlock window.
constexpr const char* kPre = "Panel/ES_PreWorldBtn/E_PreWorldButton";
constexpr const char* kNext = "Panel/ES_NextWorldBtn/E_NextWorldButton";
constexpr const char* kNextNew = "Panel/ES_NextNewWorldBtn/E_NextWorldButton";
constexpr const char* kPay = "Panel/ES_MoneyBtn/E_MoneyButton";
constexpr const char* kGray = "Panel/ES_MoneyGrayBtn/E_MoneyGrayButton";

// The members are public because the set-up lambdas of the arrow test reach screen and Settle
// through a WorldSwitching reference, and a derived test class may not use protected members that
// way. The helpers change the model directly; the tests then refresh the main window, tap its
// arrows, and wait with Settle until the switch is over.
class WorldSwitching : public ::testing::Test {
public:
    [[nodiscard]] static bool Shown(UIWindowId window, const char* path) {
        return BootedScreen::WindowNode(window, path).ActiveInHierarchy();
    }
    [[nodiscard]] static bool MainShows(const char* path) { return Shown(UIWindowId::UIMain, path); }
    // Meant for worlds 2 and 3: any number but 2 switches on the offer of world 3. Only the flag
    // changes, so the arrows need RefreshMain afterwards.
    static void SwitchOnOffer(int32_t world) {
        production::WorldComponent& worlds = BootedScreen::Worlds();
        (world == 2 ? worlds.secondWorldUnlockFeatureComponent : worlds.thirdWorldUnlockFeatureComponent)->active =
            true;
    }
    // Pays in the exact cost and unlocks without the window. The current world stays as it is,
    // which is how the arrow test gets an unlocked neighbour while still in world 1.
    static void UnlockByModel(int32_t world) {
        BootedScreen::GiveMoney(production::WorldSystem::GetUnlockCost(BootedScreen::World(world)).doubleValue);
        ASSERT_TRUE(production::WorldComponentSystem::UnlockChild(BootedScreen::Worlds(), world));
    }
    static void RefreshMain() { UIMainSystem::Refresh(*GetMainWindow(BootedScreen::Scene())); }
    // A world without a view, or with a view whose instance is not built yet, counts as not shown,
    // so this may be asked about a world that was never visited.
    [[nodiscard]] static bool WorldShown(int32_t world) {
        const auto* view = BootedScreen::World(world).GetComponent<presentation::WorldView>();
        const scene::SceneObject* instance = view ? view->templateObjTransform.Get() : nullptr;
        return instance && instance->ActiveSelf();
    }
    /// World `world`'s view built, and then seen as still building, as on its first show over content that
    /// takes frames to load: a show waits until ReleaseBuild.
    static presentation::WorldView& HoldBuild(int32_t world) {
        auto& view = *BootedScreen::World(world).GetComponent<presentation::WorldView>();
        presentation::WorldViewSystem::Load(view).Forget();
        // The flags are turned back after the load, so a show started now finds a build under way
        // and queues in buildWaiters. This keeps a switch running for as long as the test needs.
        view.isLoad = false;
        view.isBuilding = true;
        return view;
    }
    static void ReleaseBuild(presentation::WorldView& view) {
        // The flags are set before anyone is woken, because a resumed show must find the view
        // loaded and not start waiting again.
        view.isBuilding = false;
        view.isLoad = true;
        // The list is moved out first, so a waiter that adds to buildWaiters while it resumes does
        // not change the list being walked.
        std::vector<async::CompletionSource<>> waiters = std::exchange(view.buildWaiters, {});
        for (async::CompletionSource<>& waiter : waiters)
            waiter.SetResult();
    }
    /// Waits for a switch's show (a world's first show builds its view).
    void Settle() {
        // The loop ends as soon as the switch does and gives up after 100 frames, so a switch that
        // never finishes fails the assertion below and does not hang the run.
        for (int frame = 0; frame < 100 && WorldSwitch::IsRunning(BootedScreen::Scene()); ++frame)
            screen.boot.Frames(1, BootedScreen::kFrameMs);
        ASSERT_FALSE(WorldSwitch::IsRunning(BootedScreen::Scene()));
    }

    BootedScreen screen{"world-switch"};
};

TEST_F(WorldSwitching, TheArrowsFollowTheChainOfWorldsAndTheirOffers) {
    struct Case {
        const char* what;
        void (*setUp)(WorldSwitching& test);
        int32_t current;
        bool pre, next, nextNew;
    };
    // The rows build on each other in one game and cannot be reordered: world 2 is offered, then
    // unlocked, then entered, and the same follows for world 3. The last row still has both offers
    // switched on and shows no forward arrow, as no world comes after the third.
    const Case cases[] = {
        {"world 1, world 2 locked and not on offer", [](WorldSwitching&) {}, 1, false, false, false},
        {"world 2 on offer", [](WorldSwitching&) { SwitchOnOffer(2); }, 1, false, false, true},
        {"world 2 unlocked: its arrow replaces the offer", [](WorldSwitching&) { UnlockByModel(2); }, 1, false, true,
         false},
        {"in world 2 with world 3 locked",
         [](WorldSwitching& test) {
             // The arrow is active here thanks to the refresh made for the row before.
             test.screen.TapWindow(UIWindowId::UIMain, kNext);
             test.Settle();
         },
         2, true, false, false},
        {"world 3 on offer", [](WorldSwitching&) { SwitchOnOffer(3); }, 2, true, false, true},
        {"in world 3, the last, every offer on",
         [](WorldSwitching& test) {
             UnlockByModel(3);
             // World 3 was only unlocked in the model so far. The arrow to it has to replace the
             // offer before it can be tapped.
             RefreshMain();
             test.screen.TapWindow(UIWindowId::UIMain, kNext);
             test.Settle();
         },
         3, true, false, false},
    };
    for (const Case& c : cases) {
        c.setUp(*this);
        // The set-ups write to the model, so the arrows are brought up to date before they are
        // read.
        RefreshMain();
        // The arrows are judged from the current world, so a wrong world ends the test here
        // instead of giving a row of misleading failures.
        ASSERT_EQ(production::WorldSystem::GetConfigId(*BootedScreen::Current()), c.current) << c.what;
        EXPECT_TRUE(WorldShown(c.current)) << c.what;
        EXPECT_EQ(MainShows(kPre), c.pre) << c.what;
        EXPECT_EQ(MainShows(kNext), c.next) << c.what;
        EXPECT_EQ(MainShows(kNextNew), c.nextNew) << c.what;
    }
    // Going back from world 3 leads to its direct neighbour, world 2, and not to the first world.
    screen.TapWindow(UIWindowId::UIMain, kPre);
    Settle();
    EXPECT_EQ(production::WorldSystem::GetConfigId(*BootedScreen::Current()), 2);
    EXPECT_TRUE(WorldShown(2));
    EXPECT_FALSE(WorldShown(3));
}

TEST_F(WorldSwitching, PayingOnTheUnlockWindowMovesToTheNewWorldAndATapDuringTheSwitchIsIgnored) {
    SwitchOnOffer(2);
    RefreshMain();
    screen.TapWindow(UIWindowId::UIMain, kNextNew);
    ASSERT_TRUE(BootedScreen::Visible(UIWindowId::UIWorldUnlock));
    auto& window = *UIComponentSystem::GetWindow<UIWorldUnlock>(BootedScreen::Windows());
    EXPECT_EQ(window.data.Get(), &BootedScreen::World(2));
    // World 2's picture alone, and the gray price while the wallet cannot pay.
    for (const int32_t picture : {1, 2, 3}) {
        const std::string path = "Panel/EG_UnlockUI/World_" + std::to_string(picture);
        EXPECT_EQ(Shown(UIWindowId::UIWorldUnlock, path.c_str()), picture == 2) << path;
    }
    EXPECT_FALSE(Shown(UIWindowId::UIWorldUnlock, kPay));
    EXPECT_TRUE(Shown(UIWindowId::UIWorldUnlock, kGray));
    const std::string price =
        BootedScreen::WindowNode(UIWindowId::UIWorldUnlock, "Panel/ES_MoneyGrayBtn/E_MoneyGrayButton/E_MoneyGrayValue")
            .GetComponent<uikit::Text>()
            ->GetText();
    // Only the money sprite is looked for, so the check does not depend on how the amount is
    // written.
    EXPECT_NE(price.find("T_钱"), std::string::npos) << price;

    // The price is read at the show: money coming in meanwhile changes nothing until the next open.
    BootedScreen::GiveMoney(production::WorldSystem::GetUnlockCost(BootedScreen::World(2)).doubleValue);
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    EXPECT_TRUE(Shown(UIWindowId::UIWorldUnlock, kGray));
    // Closing and opening again makes the window read the wallet anew, which now covers the cost
    // and brings up the payable button.
    screen.TapWindow(UIWindowId::UIWorldUnlock, "Panel/ES_CloseBtn/E_CloseButton");
    EXPECT_FALSE(BootedScreen::Visible(UIWindowId::UIWorldUnlock));
    screen.TapWindow(UIWindowId::UIMain, kNextNew);
    ASSERT_TRUE(Shown(UIWindowId::UIWorldUnlock, kPay));

    const double money = economy::NumericHelper::GetMoney();
    // Held back before the payment, because the switch starts with that tap and could otherwise be
    // over before the second tap is tried.
    presentation::WorldView& view = HoldBuild(2);
    screen.TapWindow(UIWindowId::UIWorldUnlock, kPay);
    // The unlock, the payment, the change of current world and the closing of the window are all
    // done by now, with the new world's view still unfinished. Only the show waits for the build.
    EXPECT_TRUE(production::WorldSystem::IsUnlock(BootedScreen::World(2)));
    EXPECT_LT(economy::NumericHelper::GetMoney(), money);
    EXPECT_EQ(production::WorldSystem::GetConfigId(*BootedScreen::Current()), 2);
    EXPECT_FALSE(BootedScreen::Visible(UIWindowId::UIWorldUnlock));
    // World 2's first show is still building its view, and the arrows still show world 1's neighbours: the
    // next-world arrow does nothing meanwhile.
    ASSERT_TRUE(WorldSwitch::IsRunning(BootedScreen::Scene()));
    // The arrow must still be visible, or the tap below would be ignored for the wrong reason.
    ASSERT_TRUE(MainShows(kNext));
    screen.TapWindow(UIWindowId::UIMain, kNext);
    EXPECT_EQ(production::WorldSystem::GetConfigId(*BootedScreen::Current()), 2);
    EXPECT_TRUE(BootedScreen::World(2).GetComponent<presentation::WorldView>()->isBuilding) << "not hidden meanwhile";
    ReleaseBuild(view);
    // The view is released first; otherwise the switch could not end and Settle would run out of
    // frames.
    Settle();
    EXPECT_TRUE(WorldShown(2));
    EXPECT_FALSE(WorldShown(1));
    EXPECT_TRUE(MainShows(kPre));
}

TEST_F(WorldSwitching, ASecondSwitchWhileOneRunsIsRefused) {
    UnlockByModel(2);
    production::World& first = *BootedScreen::Current();
    int moves = 0;
    // The counter shows whether a refused Run called the move at all. The return value alone would
    // not reveal a current world changed behind a refusal.
    const auto next = [&moves](production::WorldComponent& worlds) {
        ++moves;
        production::WorldComponentSystem::SetNextAsCurrent(worlds);
    };
    // With the view held, the first Run stays unfinished while the second is tried.
    presentation::WorldView& view = HoldBuild(2);
    ASSERT_TRUE(WorldSwitch::Run(BootedScreen::Scene(), next));
    ASSERT_TRUE(WorldSwitch::IsRunning(BootedScreen::Scene()));
    EXPECT_FALSE(WorldSwitch::Run(BootedScreen::Scene(), next));
    EXPECT_EQ(moves, 1);
    ReleaseBuild(view);
    Settle();
    EXPECT_NE(BootedScreen::Current(), &first);
    // A refusal lasts only as long as the running switch: once that has settled, the same call is
    // accepted and leads back to the first world.
    EXPECT_TRUE(WorldSwitch::Run(BootedScreen::Scene(), &production::WorldComponentSystem::SetFirstAsCurrent));
    Settle();
    EXPECT_EQ(BootedScreen::Current(), &first);
}

TEST_F(WorldSwitching, ARefusedPaymentLeavesTheWindowAndTheWorldsAsTheyWere) {
    SwitchOnOffer(2);
    // The money is there when the window opens, so the payable button is the one shown and can be
    // tapped.
    BootedScreen::GiveMoney(production::WorldSystem::GetUnlockCost(BootedScreen::World(2)).doubleValue);
    RefreshMain();
    screen.TapWindow(UIWindowId::UIMain, kNextNew);
    ASSERT_TRUE(Shown(UIWindowId::UIWorldUnlock, kPay));
    // Empties the wallet after the price was read. Here the second field holds the amount of
    // money, and the third stays 0.
    economy::NumericHelper::CostCurrency({config::CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
    screen.TapWindow(UIWindowId::UIWorldUnlock, kPay);
    EXPECT_FALSE(production::WorldSystem::IsUnlock(BootedScreen::World(2)));
    // The test stays in world 1, so a refused payment starts no switch either.
    EXPECT_EQ(production::WorldSystem::GetConfigId(*BootedScreen::Current()), 1);
    EXPECT_TRUE(BootedScreen::Visible(UIWindowId::UIWorldUnlock));
    EXPECT_TRUE(Shown(UIWindowId::UIWorldUnlock, kPay)) << "the window keeps its old display";
}

} // namespace
} // namespace ui
