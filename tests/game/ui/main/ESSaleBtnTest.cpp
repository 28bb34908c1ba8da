/*
 * Checks the main window's sale button against a hosted game, from the sales thresholds that pick
 * its picture to a tap that empties the current world's pot into the wallet. Each fixture test
 * pays into the pot, taps the button's centre or calls the automatic collection, then reads back
 * wallet, flags, icons, haptic pulses and guide fingers. Achievement events reach the tests
 * through a recorder class registered beside the shipped ones, which writes to a static list. That
 * list outlives a test, so the fixture empties it before the window is shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/config/CommonConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/AEvent.h"
#include "game/production/achievement/Achievement.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/device/DeviceViewComponent.h"
#include "game/ui/main/ESSaleBtn.h"
#include "tests/game/ui/main/MainHostFixture.h"
#include "tests/support/ScreenProbes.h"

namespace ui {
namespace {

using economy::GameStatsType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kSaleButton = "Panel/Bottom/ES_SaleBtn/E_SaleButton";

// Static because the event system builds the recorder itself, leaving a test no instance to read
// amounts from.
std::vector<double>& Collected() {
    static std::vector<double> amounts;
    return amounts;
}

class AddMoneyCheckAchievementEventRecorded final
    : public framework::AEvent<production::AddMoneyCheckAchievementEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::AddMoneyCheckAchievementEvent a) override {
        Collected().push_back(a.data);
        co_return;
    }
};

// The recorder is added after the shipped classes and replaces none, so the game's own handlers
// stay registered.
framework::ClassList SaleClasses() {
    framework::ClassList classes = testing::ShippedMainClasses();
    classes.AddEvent<AddMoneyCheckAchievementEventRecorded>();
    return classes;
}

TEST(SaleBtnState, AtMostOnePictureShowsForEachCountOfSales) {
    struct Case {
        int32_t one, two, three, saleTimes;
        int state;
    };
    // Each threshold is probed just below and on it: with 10/20/30, 9 sales give state 0 and 10
    // give state 1. The last row has its thresholds out of order: 15 sales miss the first (20) but
    // reach the second (10), and the state is 2, so a higher state does not need the lower one
    // met.
    const Case cases[] = {
        {10, 20, 30, 0, 0},  {10, 20, 30, 9, 0},  {10, 20, 30, 10, 1}, {10, 20, 30, 19, 1}, {10, 20, 30, 20, 2},
        {10, 20, 30, 29, 2}, {10, 20, 30, 30, 3}, {10, 20, 30, 31, 3}, {20, 10, 30, 15, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaleBtnState(c.saleTimes, c.one, c.two, c.three), c.state)
            << c.one << "/" << c.two << "/" << c.three << " at " << c.saleTimes << " sales";
}

class SaleButton : public ::testing::Test {
protected:
    // The vibration and audio components go in before Show, so they are in place when the window
    // first appears. The host itself is already built, as members are constructed before this body
    // runs.
    SaleButton() {
        Collected().clear();
        main.host.Scene().AddComponent<presentation::VibrationViewComponent>();
        main.host.Scene().AddComponent<presentation::AudioViewComponent>();
        main.host.Scene().AddComponent<presentation::AudioPlayerViewComponent>();
        main.Show();
    }

    [[nodiscard]] production::World& World() const {
        return *production::WorldSystem::GetCurrentWorld(main.host.Scene());
    }
    // The cast is unchecked: it relies on the SaleBtn slot hosting an ESSaleBtn, and on the window
    // having been shown.
    [[nodiscard]] ESSaleBtn& Button() const {
        return static_cast<ESSaleBtn&>(*main.Main()->GetComponent<UIMainViewComponent>()->Hosted(MainSlot::SaleBtn));
    }
    [[nodiscard]] bool Flag(GameStatsType type) const {
        return economy::GameStatsComponentSystem::GetBool(
            *main.host.Scene().GetComponent<economy::GameStatsComponent>(), type);
    }
    // Refreshes the button by a direct call, so what a test sees next does not hang on an event
    // reaching it.
    void Pay(double money) {
        production::WorldSystem::AddMoney(World(), money);
        ESSaleBtnSystem::Refresh(Button());
    }
    void TapSale() {
        testsupport::TapAt(main.host.engine,
                           testsupport::ScreenPointIn(main.host.engine, main.Node(kSaleButton), 0.5f, 0.5f));
        main.host.Frames(1);
    }
    // Looks only at direct children of the normal layer and skips inactive ones, so an icon that
    // is present but hidden is not counted.
    [[nodiscard]] size_t MoneyIcons() const {
        size_t icons = 0;
        const scene::SceneObject& layer = *main.host.windows->NormalRoot.Get();
        for (size_t i = 0; i < layer.ChildCount(); ++i)
            if (layer.Child(i).Name().starts_with("UIFly") && layer.Child(i).ActiveSelf()) ++icons;
        return icons;
    }
    [[nodiscard]] int64_t Pulses() { return main.host.engine.Device().GetHaptics().PulseCount(); }

    testing::MainHost main{SaleClasses()};
};

TEST_F(SaleButton, ATapMovesThePotIntoTheWalletWithItsEffectsAndOneAchievementEvent) {
    Pay(120);
    // Read after the payment: the 120 is still in the pot, so the wallet must rise by exactly that
    // much on the tap.
    const double before = economy::NumericHelper::GetMoney();
    const int64_t pulses = Pulses();
    TapSale();
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), before + 120);
    EXPECT_DOUBLE_EQ(World().saleMoney, 0);
    EXPECT_EQ(World().saleTimes, 0);
    EXPECT_THAT(Collected(), ElementsAre(120.0));
    EXPECT_EQ(MoneyIcons(), 5u);
    EXPECT_EQ(Pulses(), pulses + 1) << "one money sound, with its pulse";
    EXPECT_TRUE(Flag(GameStatsType::HasClickSaleBtn));
    EXPECT_FALSE(Flag(GameStatsType::HasSecondClickSaleBtn));
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

// The baselines are taken once and span both taps, so neither tap may move money, publish, spawn
// an icon or pulse.
TEST_F(SaleButton, ATapOnAnEmptyPotSetsTheTapFlagsAndNothingElse) {
    const double before = economy::NumericHelper::GetMoney();
    const int64_t pulses = Pulses();
    TapSale();
    EXPECT_TRUE(Flag(GameStatsType::HasClickSaleBtn));
    EXPECT_FALSE(Flag(GameStatsType::HasSecondClickSaleBtn)) << "only a tap after the first sets the second";
    TapSale();
    EXPECT_TRUE(Flag(GameStatsType::HasSecondClickSaleBtn));
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), before);
    EXPECT_THAT(Collected(), IsEmpty());
    EXPECT_EQ(MoneyIcons(), 0u);
    EXPECT_EQ(Pulses(), pulses);
}

TEST_F(SaleButton, TheButtonShowsOnceMoneyCameInAndItsPictureFollowsTheSales) {
    const config::CommonConfig& common = *economy::LoadedTables().Get<config::TbCommonConfig>();
    // Compares with the flag instead of a fixed value, so the check holds whether or not a new
    // game has already taken money.
    EXPECT_EQ(main.Node(kSaleButton).ActiveSelf(), Flag(GameStatsType::HasGotMoney));
    const std::array pictures{"E_StateOne", "E_StateTwo", "E_StateThree"};
    for (const int32_t sales : {0, common.SaleBtnStateOne, common.SaleBtnStateTwo, common.SaleBtnStateThree + 1}) {
        World().saleTimes = sales;
        ESSaleBtnSystem::RefreshState(Button());
        // The expected state comes from the function the table test checks on its own; picture
        // index 0 stands for state 1, and state 0 leaves the three hidden.
        const int state = SaleBtnState(sales, common.SaleBtnStateOne, common.SaleBtnStateTwo, common.SaleBtnStateThree);
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(main.Node(std::string(kSaleButton) + "/" + pictures[i]).ActiveSelf(), state == int(i) + 1)
                << pictures[i] << " at " << sales << " sales";
    }
}

TEST_F(SaleButton, EachFingerShowsForItsTapAndNeverReturnsOnceAnswered) {
    using State = GuideFinger::State;
    struct Step {
        const char* what;
        double pay;
        bool tap;
        State first, second;
    };
    // The rows build on each other and must keep this order: the first tap retires the first
    // finger for good, and only the next pot brings up the second. A pay of 0 means no payment in
    // that step.
    const Step steps[] = {
        {"the first pot", 10, false, State::Shown, State::None},
        {"the first tap", 0, true, State::Retired, State::None},
        {"the pot again", 10, false, State::Retired, State::Shown},
        {"the second tap", 0, true, State::Retired, State::Retired},
        {"a later pot", 10, false, State::Retired, State::Retired},
    };
    for (const Step& s : steps) {
        if (s.pay > 0) Pay(s.pay);
        if (s.tap) TapSale();
        EXPECT_EQ(Button().beginnerGuideFingerView.state, s.first) << s.what;
        EXPECT_EQ(Button().beginnerGuideFingerView1.state, s.second) << s.what;
    }
    EXPECT_EQ(Button().Children().Size(), 0u) << "both fingers disposed";
}

TEST_F(SaleButton, TheAutomaticCollectionCountsAsATap) {
    Pay(50);
    // Called twice without a payment in between: the first call collects 50 and sets the first
    // flag, the second finds the pot empty yet still sets the second.
    UIMainSystem::OnSaleMoney(*main.Main());
    EXPECT_TRUE(Flag(GameStatsType::HasClickSaleBtn));
    EXPECT_THAT(Collected(), ElementsAre(50.0));
    UIMainSystem::OnSaleMoney(*main.Main());
    EXPECT_TRUE(Flag(GameStatsType::HasSecondClickSaleBtn));
    EXPECT_THAT(Collected(), ElementsAre(50.0)) << "an empty pot publishes nothing";
}

} // namespace
} // namespace ui
