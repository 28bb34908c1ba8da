/*
 * Checks the auto like machine's window and its widgets in the main window against the config
 * tables and the gem balance. The fixture activates the machine and passes it to the window as
 * context; tests set gems and level, open the window, tap and read texts and active flags.
 * Expected costs and intervals are computed from the config and formatted with the game's own
 * helpers, so they follow the tables. A level written before Open() is picked up by the opening,
 * while one written later needs a Refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/config/BattlePassConfig.h"
#include "game/config/L10NHelper.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/StringFormat.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/live/UIAutoMachine.h"
#include "game/ui/main/UIMain.h"
#include "tests/game/ui/live/LiveWindowsHost.h"

namespace ui {
namespace {

using production::AutoLikeComponent;
namespace Machine = production::AutoLikeComponentSystem;

constexpr UIWindowId kWindow = UIWindowId::UIAutoMachine;

// A key without text falls back to an empty format, so a lookup failure does not throw here.
std::string Localised(std::string_view key, const std::string& value) {
    return framework::StringFormat::Format(config::L10NHelper::GetTextByLanguage(key).value_or(""), value);
}

std::string GemPrice(int32_t gems) {
    return RichTextHelper::GetGemFormat(economy::NumberUnitConversion::ToUnit(gems, 1000, 3));
}

// The table entry is dereferenced unchecked, so the tables must be loaded before this is called.
const config::DocBattlePassConfig& Config() {
    return *economy::LoadedTables().Get<config::TbBattlePassConfig>();
}

TEST(AutoLikeIntervalText, SecondsAreWrittenWithoutTrailingZeros) {
    struct Case {
        int64_t ms;
        const char* text;
    };
    // Milliseconds are divided by 1000: 2500 gives 2.5 and 3000 gives 3 without a point. 10000
    // must keep the zero of 10, since only zeros after the point may go, and 750 keeps its leading
    // zero.
    const Case cases[] = {{2500, "2.5"}, {3000, "3"}, {10000, "10"}, {5500, "5.5"}, {750, "0.75"}};
    for (const auto& c : cases)
        EXPECT_EQ(AutoLikeIntervalText(c.ms), c.text) << c.ms;
}

class AutoLikeMachineWindow : public ::testing::Test {
protected:
    // live is declared above machine and is therefore ready when the component is taken from it.
    // Activation grants the machine, and tests start at level 1.
    AutoLikeMachineWindow() : machine(live.Component<AutoLikeComponent>()) { Machine::Activate(machine); }

    void Open() { live.Show(kWindow, &machine); }
    [[nodiscard]] int32_t Level() const { return Machine::GetLevel(machine).level; }
    [[nodiscard]] bool Shown(std::string_view path) const { return live.Active(kWindow, path); }
    [[nodiscard]] std::string Text(std::string_view path) const { return live.Text(kWindow, path); }
    void TapGem() { live.Tap(kWindow, "Panel/EG_Upgrade/ES_GemBtn/E_GemButton"); }

    testing::LiveWindowsHost live;
    AutoLikeComponent& machine;
};

TEST_F(AutoLikeMachineWindow, EachLevelUpCostsTheBaseCostPlusTheLevelsAddedCost) {
    // Enough to pay for the four level-ups below; with too few gems the gray twin would take the
    // button's place.
    live.SetGems(100000);
    Open();
    // Level 1 costs the base alone and level 4 the base plus three additions. The ASSERT ends the
    // test if a tap did not raise the level, because the following costs would then be compared
    // with the wrong level.
    for (int32_t level = 1; level <= 4; ++level) {
        ASSERT_EQ(Level(), level);
        const int32_t cost = Config().AutoMachineBaseUpgradeCost + (level - 1) * Config().AutoMachineLevelAddCost;
        EXPECT_EQ(Text("Panel/EG_Upgrade/ES_GemBtn/E_GemButton/E_GemValue"), GemPrice(cost)) << level;
        // Only one of the two buttons shows at a time, but the hidden twin must carry the price
        // too.
        EXPECT_EQ(Text("Panel/EG_Upgrade/ES_GemGrayBtn/E_GemGrayButton/E_GemGrayValue"), GemPrice(cost)) << level;
        EXPECT_EQ(Text("Panel/EG_Upgrade/NowLevel/E_NowLevel"), Localised("点赞机界面/等级", std::to_string(level)));
        EXPECT_EQ(Text("Panel/EG_Upgrade/NextLevel/E_NextLevel"),
                  Localised("点赞机界面/等级", std::to_string(level + 1)));
        const int32_t before = economy::NumericHelper::GetGem();
        TapGem();
        EXPECT_EQ(economy::NumericHelper::GetGem(), before - cost) << level;
    }
}

TEST_F(AutoLikeMachineWindow, TheLevelUpThatReachesTheMaximumSwitchesToTheMaximumGroup) {
    live.SetGems(100000);
    // Written through the reference GetLevel returns, and before Open(), so the window starts one
    // level short of the maximum and a single tap reaches it.
    Machine::GetLevel(machine).level = Config().AutoMachineMaxLevel - 1;
    Open();
    EXPECT_TRUE(Shown("Panel/EG_Upgrade"));
    EXPECT_FALSE(Shown("Panel/EG_MAX"));
    TapGem();
    EXPECT_EQ(Level(), Config().AutoMachineMaxLevel);
    EXPECT_FALSE(Shown("Panel/EG_Upgrade"));
    EXPECT_TRUE(Shown("Panel/EG_MAX"));

    // At the maximum nothing more is paid.
    const int32_t gems = economy::NumericHelper::GetGem();
    // The button's group is hidden now, so the handler is called directly to check that it refuses
    // by itself.
    UIAutoMachineSystem::OnGem(*live.Window<UIAutoMachine>());
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems);
    EXPECT_EQ(Level(), Config().AutoMachineMaxLevel);
}

TEST_F(AutoLikeMachineWindow, GemsGainedElsewhereSwapTheGrayButtonAndLightTheMainWindowsRedDot) {
    live.SetGems(0);
    UIMain& main = live.ShowMain();
    Open();
    EXPECT_FALSE(Shown("Panel/EG_Upgrade/ES_GemBtn/E_GemButton"));
    EXPECT_TRUE(Shown("Panel/EG_Upgrade/ES_GemGrayBtn/E_GemGrayButton"));
    // Asks for the state in the hierarchy, because a dot that is active under a hidden parent is
    // not on screen.
    EXPECT_FALSE(live.Node(UIWindowId::UIMain, "Panel/EG_DownBarAd/ES_AutoLikeMachineBtn/E_Button/E_RedDot")
                     .ActiveInHierarchy());

    // A tap on the gray twin pays nothing.
    live.Tap(kWindow, "Panel/EG_Upgrade/ES_GemGrayBtn/E_GemGrayButton");
    EXPECT_EQ(Level(), 1);

    // Exactly the price at level 1, so a balance equal to the cost must be enough. The open window
    // follows the gain without help, while the test refreshes the main window by hand.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, Config().AutoMachineBaseUpgradeCost});
    EXPECT_TRUE(Shown("Panel/EG_Upgrade/ES_GemBtn/E_GemButton"));
    EXPECT_FALSE(Shown("Panel/EG_Upgrade/ES_GemGrayBtn/E_GemGrayButton"));
    UIMainSystem::RefreshAutoLikeMachine(main);
    EXPECT_TRUE(live.Node(UIWindowId::UIMain, "Panel/EG_DownBarAd/ES_AutoLikeMachineBtn/E_Button/E_RedDot")
                    .ActiveInHierarchy());

    // Hidden, the window still follows the balance, and shows it at the next opening.
    live.Hide(kWindow);
    live.SetGems(0);
    Open();
    EXPECT_TRUE(Shown("Panel/EG_Upgrade/ES_GemGrayBtn/E_GemGrayButton"));
}

TEST_F(AutoLikeMachineWindow, TheIntervalsAreTheMachinesOwnFloorIncluded) {
    const config::DocBattlePassConfig& config = Config();
    // The floor is reached at the level whose interval would first fall below it.
    const auto levelAtFloor =
        static_cast<int32_t>((config.AutoLikeMachineBaseInterval - config.AutoLikeMachineMinInterval) /
                                 config.AutoLikeMachineLevelBaseReduce +
                             1);
    // Raising the maximum guarantees that the floor level still has a next level to show, whatever
    // maximum the table sets.
    Machine::GetLevel(machine).maxLevel = levelAtFloor + 5;
    Machine::GetLevel(machine).level = levelAtFloor;
    Open();
    const std::string floor = AutoLikeIntervalText(static_cast<int64_t>(config.AutoLikeMachineMinInterval * 1000));
    EXPECT_EQ(Text("Panel/EG_Upgrade/NowLevel/E_NowLike"), Localised("点赞机界面/点赞间隔", floor));
    // The next level reads the same floor, as a further level no longer shortens the interval.
    EXPECT_EQ(Text("Panel/EG_Upgrade/NextLevel/E_NextLike"), Localised("点赞机界面/点赞间隔", floor));

    Machine::GetLevel(machine).level = 1;
    // The level was written straight into the component while the window was open, so the texts
    // are rebuilt by hand.
    UIAutoMachineSystem::Refresh(*live.Window<UIAutoMachine>());
    const auto base = static_cast<int64_t>(config.AutoLikeMachineBaseInterval * 1000);
    // One reduction below the base, which is the interval of level 2.
    const auto second =
        static_cast<int64_t>((config.AutoLikeMachineBaseInterval - config.AutoLikeMachineLevelBaseReduce) * 1000);
    EXPECT_EQ(Text("Panel/EG_Upgrade/NowLevel/E_NowLike"),
              Localised("点赞机界面/点赞间隔", AutoLikeIntervalText(base)));
    EXPECT_EQ(Text("Panel/EG_Upgrade/NextLevel/E_NextLike"),
              Localised("点赞机界面/点赞间隔", AutoLikeIntervalText(second)));
}

TEST_F(AutoLikeMachineWindow, AContextOfAnotherKindKeepsTheMachineShown) {
    Open();
    live.Hide(kWindow);
    // The first opening bound the machine. This show passes a component of another type, which
    // must neither replace nor clear that binding.
    live.Show(kWindow, &live.Component<economy::PlayerInfoComponent>());
    EXPECT_EQ(live.Window<UIAutoMachine>()->data.Get(), &machine);
}

TEST(AutoLikeMachineWidgets, PictureAndButtonShowExactlyWhileTheMachineIsGranted) {
    // Uses a host of its own, since the fixture above activates the machine in its constructor and
    // this test has to see the widgets before that.
    testing::LiveWindowsHost live;
    UIMain& main = live.ShowMain();
    const auto shown = [&](std::string_view path) { return live.Node(UIWindowId::UIMain, path).ActiveInHierarchy(); };
    EXPECT_FALSE(shown("Panel/EG_Live/ES_AutoLikeMachine"));
    EXPECT_FALSE(shown("Panel/EG_DownBarAd/ES_AutoLikeMachineBtn"));

    Machine::Activate(live.Component<AutoLikeComponent>());
    UIMainSystem::RefreshAutoLikeMachine(main);
    EXPECT_TRUE(shown("Panel/EG_Live/ES_AutoLikeMachine"));
    EXPECT_TRUE(shown("Panel/EG_DownBarAd/ES_AutoLikeMachineBtn"));

    // The test passes no context here, so the widget's button has to hand over the machine itself.
    live.Tap(UIWindowId::UIMain, "Panel/EG_DownBarAd/ES_AutoLikeMachineBtn/E_Button");
    EXPECT_TRUE(live.IsShown(kWindow));
    EXPECT_EQ(live.Window<UIAutoMachine>()->data.Get(), &live.Component<AutoLikeComponent>());
}

} // namespace
} // namespace ui
