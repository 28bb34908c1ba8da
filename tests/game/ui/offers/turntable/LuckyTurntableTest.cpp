#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/turntable/TurntableButtons.h"
#include "game/ui/offers/turntable/UILuckyTurntable.h"
#include "tests/support/GameBoot.h"
#include "tests/support/ScreenProbes.h"

namespace ui {
namespace {

constexpr std::string_view kGet = "EG_Content/Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "EG_Content/Panel/ES_AdBtn/E_AdButton";
constexpr std::string_view kClose = "EG_Content/Panel/ES_CloseBtn/E_CloseButton";
constexpr std::string_view kCount = "EG_Content/Panel/E_CountText";
constexpr std::string_view kRing = "EG_Content/Panel/EG_Turntable/EG_TurntableItemList";
constexpr std::string_view kHighlight = "EG_Content/Panel/EG_Turntable/E_Highlight";
constexpr std::string_view kMainButton = "Panel/EG_RightUpperBar/ES_SlewingBtn";
constexpr std::string_view kReminder = "Panel/E_LeftGroup/ES_TurnTableTipBtn";

const config::DocTurntableConfig& Config() {
    return *economy::LoadedTables().Get<config::TbTurntableConfig>();
}

// The whole game headless on the shipped content, with the turntable unlocked and the main window refreshed
// for it. Frames are 10 ms so that times read as written; every turn takes the configuration's shortest time.
class LuckyTurntable : public ::testing::Test {
protected:
    static constexpr int64_t kFrameMs = 10;

    LuckyTurntable() {
        boot.Frames(40, 50);
        offers::TurntableComponentSystem::Unlock(Turntable());
        UIMainSystem::RefreshTurntableBtn(Main());
    }

    void Run(int64_t ms) { boot.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }
    [[nodiscard]] static UIComponent& Windows() { return *testsupport::GameBoot::Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static offers::TurntableComponent& Turntable() {
        return *testsupport::GameBoot::Scene().GetComponent<offers::TurntableComponent>();
    }
    [[nodiscard]] static UIMain& Main() { return *UIComponentSystem::GetWindow<UIMain>(Windows()); }
    [[nodiscard]] static UILuckyTurntable* Wheel() { return UIComponentSystem::GetWindow<UILuckyTurntable>(Windows()); }
    [[nodiscard]] static bool Visible(UIWindowId id) { return UIComponentSystem::IsWindowInVisible(Windows(), id); }
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        scene::SceneObject* node =
            UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    [[nodiscard]] static bool Shown(UIWindowId id, std::string_view path) { return Node(id, path).ActiveInHierarchy(); }
    [[nodiscard]] static bool WheelShows(std::string_view path) { return Shown(UIWindowId::UILuckyTurntable, path); }
    void Tap(UIWindowId id, std::string_view path) {
        testsupport::TapAt(boot.Engine(), testsupport::ScreenPointIn(boot.Engine(), Node(id, path), 0.5f, 0.5f));
        Run(kFrameMs);
    }
    void TapWheel(std::string_view path) { Tap(UIWindowId::UILuckyTurntable, path); }
    void Open() {
        Tap(UIWindowId::UIMain, std::string(kMainButton) + "/E_SlewingButton");
        ASSERT_TRUE(Visible(UIWindowId::UILuckyTurntable));
        Wheel()->drawDuration = [](float min, float) { return min; };
    }
    /// The turn, then the flicker, to the end of the spin.
    void FinishSpin() {
        Run(static_cast<int64_t>(Config().RotationMinTime * 1000) + 50);
        Run(static_cast<int64_t>(Config().FlickerIntervalTime * 1000) * 2 * Config().FlickerCount + 50);
    }
    [[nodiscard]] static float RingAngle() {
        return Node(UIWindowId::UILuckyTurntable, kRing).GetTransform().LocalRotation().ToEulerDegrees().z;
    }
    [[nodiscard]] static std::string CountText() {
        return Node(UIWindowId::UILuckyTurntable, kCount).GetComponent<uikit::Text>()->GetText();
    }
    [[nodiscard]] static double Income() {
        return production::ProducerIncome::GetTotalIncomeInSecondPerWorld(
            *production::WorldSystem::GetCurrentWorld(testsupport::GameBoot::Scene()));
    }

    testsupport::GameSandbox sandbox{"lucky-turntable"};
    testsupport::GameBoot boot{sandbox};
};

// Angles within a hundredth of a degree, modulo a whole turn.
void ExpectAngle(float actual, float expected, const std::string& what) {
    const float difference = std::remainder(actual - expected, 360.0f);
    EXPECT_NEAR(difference, 0.0f, 0.01f) << what << ": " << actual << " for " << expected;
}

TEST_F(LuckyTurntable, TheMainButtonOpensTheWheelWhoseFirstSpinPaysEntryZeroBeforeTheWheelStops) {
    EXPECT_TRUE(Shown(UIWindowId::UIMain, kMainButton));
    Open();
    EXPECT_TRUE(WheelShows(kGet));
    EXPECT_FALSE(WheelShows(kAd));
    const config::DocTurntable& wheel =
        offers::LuckyTurntableSystem::DocData(*offers::TurntableComponentSystem::GetLuckyTurntable(Turntable()));
    ASSERT_EQ(wheel.Rewards[0].Reward.Type, config::TurntableRewardType::Money);
    const double money = economy::NumericHelper::GetMoney();
    const double expected = Income() * static_cast<double>(wheel.Rewards[0].Reward.Count);

    TapWheel(kGet);
    EXPECT_TRUE(Wheel()->isRunning);
    EXPECT_NEAR(economy::NumericHelper::GetMoney() - money, expected, 1.0) << "the wallet shows the gain at once";
    EXPECT_EQ(Turntable().dailyTimes, 1);

    FinishSpin();
    EXPECT_FALSE(Wheel()->isRunning);
    EXPECT_FALSE(Wheel()->isLocking);
    ExpectAngle(RingAngle(), 0.0f, "the first spin");
    EXPECT_FALSE(WheelShows(kGet));
    EXPECT_TRUE(WheelShows(kAd)) << "the free spin of the day is used";
    EXPECT_FALSE(WheelShows(kHighlight)) << "the highlight ends as it started";
    EXPECT_TRUE(Visible(UIWindowId::UILuckyTurntable)) << "spins are left";
}

TEST_F(LuckyTurntable, LaterSpinsStopTheLandedSectorUnderThePointer) {
    Turntable().dailyTimes = 1;
    offers::AdComponentSystem::RemoveRewardAd(*testsupport::GameBoot::Scene().GetComponent<offers::AdComponent>());
    Open();
    const config::DocTurntable& doc =
        offers::LuckyTurntableSystem::DocData(*offers::TurntableComponentSystem::GetLuckyTurntable(Turntable()));
    const uint64_t seeds[] = {1, 7, 42, 99};
    for (const uint64_t seed : seeds) {
        ASSERT_TRUE(offers::TurntableComponentSystem::HasTimes(Turntable()));
        ASSERT_TRUE(WheelShows(kGet)) << "with rewarded ads removed every spin is by the get button";
        framework::RandomGenerator::Seed(seed);
        const size_t index = *offers::TurntableHelper::GetRandomReward(doc);
        framework::RandomGenerator::Seed(seed);
        TapWheel(kGet);
        ASSERT_TRUE(Wheel()->isRunning) << seed;
        FinishSpin();
        ExpectAngle(RingAngle(), -static_cast<float>(index) * Wheel()->rewardAngle, "seed " + std::to_string(seed));
    }
}

TEST_F(LuckyTurntable, TheCountFollowsEachSpinAndTheLastOneHidesTheButtonsAndClosesTheWindow) {
    const int32_t max = Config().DailyMaxTimes;
    Open();
    EXPECT_EQ(CountText(), std::to_string(max) + "/" + std::to_string(max));
    for (int32_t spin = 1; spin < max; ++spin) {
        TapWheel(WheelShows(kGet) ? kGet : kAd);
        Run(6000); // the ad plays and pays
        EXPECT_EQ(Turntable().dailyTimes, spin);
        EXPECT_EQ(CountText(), std::to_string(max - spin) + "/" + std::to_string(max)) << spin;
        FinishSpin();
    }
    TapWheel(kAd);
    Run(6000);
    ASSERT_EQ(Turntable().dailyTimes, max);
    EXPECT_FALSE(WheelShows(kGet));
    EXPECT_FALSE(WheelShows(kAd));
    EXPECT_FALSE(WheelShows(kCount));
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kMainButton)) << "no spins left today";

    TapWheel(kClose);
    EXPECT_TRUE(Visible(UIWindowId::UILuckyTurntable)) << "a close during the turn is ignored";
    Run(static_cast<int64_t>(Config().RotationMinTime * 1000) + 50);
    TapWheel(kClose);
    EXPECT_TRUE(Visible(UIWindowId::UILuckyTurntable)) << "a close during the flicker is ignored";
    Run(static_cast<int64_t>(Config().FlickerIntervalTime * 1000) * 2 * Config().FlickerCount + 50);
    Run(static_cast<int64_t>(Config().FlickerIntervalTime * 1000) + 600);
    EXPECT_FALSE(Visible(UIWindowId::UILuckyTurntable)) << "the window popped and closed itself";
}

TEST_F(LuckyTurntable, TheReminderShowsThreeMinutesOfUnpausedPlayAfterTheFirstClick) {
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kReminder)) << "never clicked: no reminder";
    Open();
    TapWheel(kClose);
    ASSERT_FALSE(Visible(UIWindowId::UILuckyTurntable));
    Run(ESTurnTableTipBtn::kWaitMs - 1000);
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kReminder));
    framework::TimeScaleComponentSystem::Pause(*framework::TimeScaleComponent::Instance);
    Run(5000);
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kReminder)) << "a pause holds the wait";
    framework::TimeScaleComponentSystem::Restart(*framework::TimeScaleComponent::Instance);
    Run(1100);
    ASSERT_TRUE(Shown(UIWindowId::UIMain, kReminder));

    Tap(UIWindowId::UIMain, std::string(kReminder) + "/E_TurnTableTipBtn");
    EXPECT_TRUE(Visible(UIWindowId::UIGuideSpin));
    EXPECT_TRUE(Shown(UIWindowId::UIMain, kReminder)) << "opening the guide restarts nothing";
    Tap(UIWindowId::UIGuideSpin, "Panel/ES_CloseBtn1/E_CloseButton");
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kReminder)) << "closing the guide restarts the wait";

    Turntable().dailyTimes = Config().DailyMaxTimes;
    Run(ESTurnTableTipBtn::kWaitMs + 100);
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kReminder)) << "no spins left";
}

TEST_F(LuckyTurntable, AQuitDuringTheTurnKeepsTheRewardAndTheCountedSpin) {
    Turntable().dailyTimes = 1;
    offers::AdComponentSystem::RemoveRewardAd(*testsupport::GameBoot::Scene().GetComponent<offers::AdComponent>());
    Open();
    const config::DocTurntable& doc =
        offers::LuckyTurntableSystem::DocData(*offers::TurntableComponentSystem::GetLuckyTurntable(Turntable()));
    uint64_t seed = 0;
    for (;; ++seed) {
        framework::RandomGenerator::Seed(seed);
        if (doc.Rewards[*offers::TurntableHelper::GetRandomReward(doc)].Reward.Type ==
            config::TurntableRewardType::Diamond)
            break;
    }
    framework::RandomGenerator::Seed(seed);
    const size_t index = *offers::TurntableHelper::GetRandomReward(doc);
    framework::RandomGenerator::Seed(seed);
    const int32_t gems = economy::NumericHelper::GetGem();
    TapWheel(kGet);
    Run(500);
    ASSERT_TRUE(Wheel()->isRunning);
    const int32_t won = static_cast<int32_t>(doc.Rewards[index].Reward.Count);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + won) << "granted as the spin starts";
    boot.Quit();

    testsupport::GameBoot reloaded{sandbox};
    reloaded.Frames(40, 50);
    EXPECT_EQ(Turntable().dailyTimes, 2);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + won);
}

} // namespace
} // namespace ui
