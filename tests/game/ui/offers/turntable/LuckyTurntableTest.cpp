/*
 * Plays the lucky turntable in a booted game, from the button on the main screen to the window
 * closing itself, and checks rewards, daily counts, angles, highlight and reminder. A spin is paid
 * and counted as it starts; the wheel then turns, the highlight flickers, and after the day's last
 * spin the content pops out and the window closes. LuckyTurntable runs on the shipped content, and
 * FixtureWheel derives from it with a smaller wheel and fewer spins. Tests that need a known
 * sector seed the shared random generator, draw once to learn the index, and seed it again before
 * the tap. The picture test stands apart: it boots with a real window and compares pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/ui/Text.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/turntable/TurntableButtons.h"
#include "game/ui/offers/turntable/UILuckyTurntable.h"
#include "tests/support/ConfigTables.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/GameBoot.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

// Paths down to kHighlight start at the root of the wheel's window; kMainButton and kReminder
// start at the root of the main window.
constexpr std::string_view kGet = "EG_Content/Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "EG_Content/Panel/ES_AdBtn/E_AdButton";
constexpr std::string_view kClose = "EG_Content/Panel/ES_CloseBtn/E_CloseButton";
constexpr std::string_view kCount = "EG_Content/Panel/E_CountText";
constexpr std::string_view kRing = "EG_Content/Panel/EG_Turntable/EG_TurntableItemList";
constexpr std::string_view kHighlight = "EG_Content/Panel/EG_Turntable/E_Highlight";
constexpr std::string_view kMainButton = "Panel/EG_RightUpperBar/ES_SlewingBtn";
constexpr std::string_view kReminder = "Panel/E_LeftGroup/ES_TurnTableTipBtn";

// The world's first line at work (its producer's pop-up answered), so that the money sectors read a real income.
void StartFirstProducer() {
    production::World& world = *production::WorldSystem::GetCurrentWorld(testsupport::GameBoot::Scene());
    production::WorldSystem::UnlockFirstChild(world);
    const auto& lines = *world.GetComponent<production::ProductionLineComponent>();
    production::ProductionLineComponentSystem::ForEachLine(lines, [](production::ProductionLine& line) {
        const auto& producers = production::ProductionLineSystem::GetProducerComponent(line);
        production::ProducerComponentSystem::ForEachProducer(producers, [](production::Producer& producer) {
            // Unlocking the first line need not unlock all its producers; the locked ones are left
            // as they are.
            if (!production::ProducerSystem::IsUnlock(producer)) return;
            production::ProducerSystem::OnAdAvailable(producer);
            production::ProducerSystem::ManualAvailable(producer);
        });
    });
    // Closes the pop-up that announces the new producer, so that it does not stay open over the
    // main window whose buttons the tests tap.
    UIComponentSystem::HideWindow(*testsupport::GameBoot::Scene().GetComponent<UIComponent>(),
                                  UIWindowId::UINewProducerUnlock);
}

// Looks the table up on each call, so the same helpers work with the shipped values and with those
// FixtureWheel writes.
const config::DocTurntableConfig& Config() {
    return *economy::LoadedTables().Get<config::TbTurntableConfig>();
}

// The whole game headless on the shipped content, with the turntable unlocked and the main window refreshed
// for it. Frames are 10 ms so that times read as written; every turn takes the configuration's shortest time.
class LuckyTurntable : public ::testing::Test {
protected:
    static constexpr int64_t kFrameMs = 10;

    LuckyTurntable() : LuckyTurntable(MS_TEST_PATH(MS_STUDIO_CONTENT)) {}
    // The content has to be chosen before anything boots, which is why a derived fixture hands its
    // folder in here. The 40 frames of 50 ms give the game two seconds to start before the model
    // is touched.
    explicit LuckyTurntable(const std::filesystem::path& content) : sandbox{"lucky-turntable", content} {
        boot.Frames(40, 50);
        StartFirstProducer();
        offers::TurntableComponentSystem::Unlock(Turntable());
        // The unlock above changes the model directly, so the main window's button is refreshed by
        // hand.
        UIMainSystem::RefreshTurntableBtn(Main());
    }

    // Counts in whole 10 ms frames: 1100 ms are 110 frames, and anything under 10 ms is dropped.
    void Run(int64_t ms) { boot.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }
    [[nodiscard]] static UIComponent& Windows() { return *testsupport::GameBoot::Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static offers::TurntableComponent& Turntable() {
        return *testsupport::GameBoot::Scene().GetComponent<offers::TurntableComponent>();
    }
    [[nodiscard]] static UIMain& Main() { return *UIComponentSystem::GetWindow<UIMain>(Windows()); }
    [[nodiscard]] static UILuckyTurntable* Wheel() { return UIComponentSystem::GetWindow<UILuckyTurntable>(Windows()); }
    [[nodiscard]] static bool Visible(UIWindowId id) { return UIComponentSystem::IsWindowInVisible(Windows(), id); }
    // The window must already exist, since its transform is searched from the root. A path that is
    // not found is reported by its text.
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        scene::SceneObject* node =
            UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    [[nodiscard]] static bool Shown(UIWindowId id, std::string_view path) { return Node(id, path).ActiveInHierarchy(); }
    [[nodiscard]] static bool WheelShows(std::string_view path) { return Shown(UIWindowId::UILuckyTurntable, path); }
    // Taps the screen at the middle of the node instead of calling a handler, then lets one frame
    // pass for the window to react.
    void Tap(UIWindowId id, std::string_view path) {
        testsupport::TapAt(boot.Engine(), testsupport::ScreenPointIn(boot.Engine(), Node(id, path), 0.5f, 0.5f));
        Run(kFrameMs);
    }
    void TapWheel(std::string_view path) { Tap(UIWindowId::UILuckyTurntable, path); }
    void Open() {
        Tap(UIWindowId::UIMain, std::string(kMainButton) + "/E_SlewingButton");
        ASSERT_TRUE(Visible(UIWindowId::UILuckyTurntable));
        // Set only once the window is open, because it belongs to the window. Each turn now lasts
        // the shorter of the two times offered, and FinishSpin can work out when it ends.
        Wheel()->drawDuration = [](float min, float) { return min; };
    }
    /// The turn, then the flicker, to the end of the spin.
    void FinishSpin() {
        // Seconds become milliseconds, and 50 ms (five frames) are added so that the wait ends
        // just after the turn and not on its last frame.
        Run(static_cast<int64_t>(Config().RotationMinTime * 1000) + 50);
        // Each flicker is two intervals, one lit and one dark: with 0.25 s and three flickers that
        // is 250 x 2 x 3 = 1500 ms, plus the same margin.
        Run(static_cast<int64_t>(Config().FlickerIntervalTime * 1000) * 2 * Config().FlickerCount + 50);
    }
    // The ring's turn about z. The same position can come back as 300 or as -60, so compare it
    // through ExpectAngle.
    [[nodiscard]] static float RingAngle() {
        return Node(UIWindowId::UILuckyTurntable, kRing).GetTransform().LocalRotation().ToEulerDegrees().z;
    }
    [[nodiscard]] static std::string CountText() {
        return Node(UIWindowId::UILuckyTurntable, kCount).GetComponent<uikit::Text>()->GetText();
    }
    // Sectors count from zero but their nodes from one: sector 0 is read from ES_ChooseItem1.
    [[nodiscard]] static std::string SectorText(size_t sector) {
        const std::string path = std::string(kRing) + "/ES_ChooseItem" + std::to_string(sector + 1) + "/E_ItemText";
        return Node(UIWindowId::UILuckyTurntable, path).GetComponent<uikit::Text>()->GetText();
    }
    [[nodiscard]] static float ContentScale() {
        return Node(UIWindowId::UILuckyTurntable, "EG_Content").GetTransform().LocalScale().x;
    }
    /// Spins by whichever button shows, lets the ad play and pay, and waits to the end of the spin.
    void SpinAndFinish() {
        StartSpin();
        FinishSpin();
    }
    /// Taps whichever button shows and, for an ad, waits until it has paid and the wheel turns.
    void StartSpin() {
        // The get button wins when it shows. Its spin is running by the end of the tap, so the
        // loop below then has nothing to wait for; only an ad keeps it going, for ten seconds at
        // most.
        TapWheel(WheelShows(kGet) ? kGet : kAd);
        for (int64_t waited = 0; !Wheel()->isRunning && waited < kAdMs; waited += kFrameMs)
            Run(kFrameMs);
        ASSERT_TRUE(Wheel()->isRunning);
    }
    static constexpr int64_t kAdMs = 10000;
    // Income of the current world per second. A money sector's count is a number of seconds of it,
    // so 300 pays 300 times this value.
    [[nodiscard]] static double Income() {
        return production::ProducerIncome::GetTotalIncomeInSecondPerWorld(
            *production::WorldSystem::GetCurrentWorld(testsupport::GameBoot::Scene()));
    }

    // Declared before `boot` because the game boots inside it, and members are built in this
    // order. It also outlives a quit, so a second boot on it finds the saved game.
    testsupport::GameSandbox sandbox;
    testsupport::GameBoot boot{sandbox};
};

// Angles within a hundredth of a degree, modulo a whole turn.
void ExpectAngle(float actual, float expected, const std::string& what) {
    // The remainder lies between -180 and 180, so whole turns drop out: 300 against -60 differs by
    // 360, which becomes 0.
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
    ASSERT_GT(Income(), 0.0) << "the first producer works";
    const double money = economy::NumericHelper::GetMoney();
    // Worked out before the tap, from the income at that moment, as the gain is compared with it
    // right after the spin starts.
    const double expected = Income() * static_cast<double>(wheel.Rewards[0].Reward.Count);
    EXPECT_EQ(SectorText(0), economy::NumberUnitConversion::ToUnit(expected, 1000, 3));

    TapWheel(kGet);
    EXPECT_TRUE(Wheel()->isRunning);
    EXPECT_NEAR(economy::NumericHelper::GetMoney() - money, expected, 1.0) << "the wallet shows the gain at once";
    // Counted while the wheel still turns, not when it stops.
    EXPECT_EQ(Turntable().dailyTimes, 1);

    FinishSpin();
    EXPECT_FALSE(Wheel()->isRunning);
    EXPECT_FALSE(Wheel()->isLocking);
    // Entry zero sits under the pointer when the ring is not turned, so winning it must bring the
    // ring back to a whole number of turns.
    ExpectAngle(RingAngle(), 0.0f, "the first spin");
    EXPECT_FALSE(WheelShows(kGet));
    EXPECT_TRUE(WheelShows(kAd)) << "the free spin of the day is used";
    EXPECT_FALSE(WheelShows(kHighlight)) << "the highlight ends as it started";
    EXPECT_TRUE(Visible(UIWindowId::UILuckyTurntable)) << "spins are left";
}

TEST_F(LuckyTurntable, LaterSpinsStopTheLandedSectorUnderThePointer) {
    // One spin is marked as used before the window opens, because the very first spin pays entry
    // zero without regard to the seed.
    Turntable().dailyTimes = 1;
    offers::AdComponentSystem::RemoveRewardAd(*testsupport::GameBoot::Scene().GetComponent<offers::AdComponent>());
    Open();
    const config::DocTurntable& doc =
        offers::LuckyTurntableSystem::DocData(*offers::TurntableComponentSystem::GetLuckyTurntable(Turntable()));
    const uint64_t seeds[] = {1, 7, 42, 99};
    for (const uint64_t seed : seeds) {
        ASSERT_TRUE(offers::TurntableComponentSystem::HasTimes(Turntable()));
        ASSERT_TRUE(WheelShows(kGet)) << "with rewarded ads removed every spin is by the get button";
        // The first seeding lets the test draw the index itself; the second puts the generator
        // back so that the tap draws the same one. This holds only while the spin makes no other
        // draw before choosing its reward.
        framework::RandomGenerator::Seed(seed);
        const size_t index = *offers::TurntableHelper::GetRandomReward(doc);
        framework::RandomGenerator::Seed(seed);
        TapWheel(kGet);
        ASSERT_TRUE(Wheel()->isRunning) << seed;
        FinishSpin();
        // The ring turns backwards by one sector for each index: with six sectors of 60 degrees,
        // index 2 must stop at -120.
        ExpectAngle(RingAngle(), -static_cast<float>(index) * Wheel()->rewardAngle, "seed " + std::to_string(seed));
    }
}

TEST_F(LuckyTurntable, TheCountFollowsEachSpinAndTheLastOneHidesTheButtonsAndClosesTheWindow) {
    const int32_t max = Config().DailyMaxTimes;
    Open();
    EXPECT_EQ(CountText(), std::to_string(max) + "/" + std::to_string(max));
    // Stops one short of the daily maximum. The last spin is made after the loop and not finished,
    // so that closing can be tried in each of its phases.
    for (int32_t spin = 1; spin < max; ++spin) {
        TapWheel(WheelShows(kGet) ? kGet : kAd);
        // The same wait serves the free first spin, which needs no ad and simply turns meanwhile;
        // FinishSpin afterwards covers whatever is left of a spin.
        Run(6000); // the ad plays and pays
        EXPECT_EQ(Turntable().dailyTimes, spin);
        EXPECT_EQ(CountText(), std::to_string(max - spin) + "/" + std::to_string(max)) << spin;
        FinishSpin();
    }
    TapWheel(kAd);
    Run(6000);
    // The checks that follow are made before the wheel stops: buttons, count and the main screen's
    // button go as soon as the last spin is counted.
    ASSERT_EQ(Turntable().dailyTimes, max);
    EXPECT_FALSE(WheelShows(kGet));
    EXPECT_FALSE(WheelShows(kAd));
    EXPECT_FALSE(WheelShows(kCount));
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kMainButton)) << "no spins left today";

    TapWheel(kClose);
    EXPECT_TRUE(Visible(UIWindowId::UILuckyTurntable)) << "a close during the turn is ignored";
    // Takes the wheel past the end of its turn and into the flicker, where the second close is
    // tried.
    Run(static_cast<int64_t>(Config().RotationMinTime * 1000) + 50);
    TapWheel(kClose);
    EXPECT_TRUE(Visible(UIWindowId::UILuckyTurntable)) << "a close during the flicker is ignored";
    Run(static_cast<int64_t>(Config().FlickerIntervalTime * 1000) * 2 * Config().FlickerCount + 50);
    // After the flicker the window rests for one interval and then pops out; the 600 ms leave time
    // for that and for the closing.
    Run(static_cast<int64_t>(Config().FlickerIntervalTime * 1000) + 600);
    EXPECT_FALSE(Visible(UIWindowId::UILuckyTurntable)) << "the window popped and closed itself";
}

TEST_F(LuckyTurntable, TheReminderShowsThreeMinutesOfUnpausedPlayAfterTheFirstClick) {
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kReminder)) << "never clicked: no reminder";
    Open();
    TapWheel(kClose);
    ASSERT_FALSE(Visible(UIWindowId::UILuckyTurntable));
    // One second short of the wait. Together with the 1100 ms after the pause this makes kWaitMs +
    // 100 of unpaused play, while the 5000 ms spent paused would be far more than enough if they
    // counted.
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

    // The wait started by closing the guide runs out in full here, so only the used-up spins can
    // keep the reminder hidden.
    Turntable().dailyTimes = Config().DailyMaxTimes;
    Run(ESTurnTableTipBtn::kWaitMs + 100);
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kReminder)) << "no spins left";
}

TEST_F(LuckyTurntable, AQuitDuringTheTurnKeepsTheRewardAndTheCountedSpin) {
    // Past the first spin of the day the reward is drawn at random, which lets a seed choose it.
    Turntable().dailyTimes = 1;
    offers::AdComponentSystem::RemoveRewardAd(*testsupport::GameBoot::Scene().GetComponent<offers::AdComponent>());
    Open();
    const config::DocTurntable& doc =
        offers::LuckyTurntableSystem::DocData(*offers::TurntableComponentSystem::GetLuckyTurntable(Turntable()));
    // Looks for the first seed that draws a gem reward: gems are whole numbers and can be compared
    // exactly, before the quit and after the reload. The search ends because the shipped wheel has
    // gem entries.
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
    // Half a second in, the wheel must still be turning, so that the quit falls before the spin
    // has finished.
    Run(500);
    ASSERT_TRUE(Wheel()->isRunning);
    const int32_t won = static_cast<int32_t>(doc.Rewards[index].Reward.Count);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + won) << "granted as the spin starts";
    boot.Quit();

    // Boots again on the same sandbox, so the game loads what the first one saved. The static
    // helpers, Turntable among them, now read this second game.
    testsupport::GameBoot reloaded{sandbox};
    reloaded.Frames(40, 50);
    // The one set by the test and the spin that was cut short.
    EXPECT_EQ(Turntable().dailyTimes, 2);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + won);
}

TEST_F(LuckyTurntable, TheHighlightBlinksSixTimesAQuarterSecondApartAndEndsAsItStarted) {
    // These two values give the numbers in the test: three flickers are six changes, 250 ms apart.
    ASSERT_EQ(Config().FlickerCount, 3);
    ASSERT_FLOAT_EQ(Config().FlickerIntervalTime, 0.25f);
    Open();
    TapWheel(kGet);
    bool lit = WheelShows(kHighlight);
    ASSERT_FALSE(lit);
    std::vector<int64_t> toggles;
    // Steps one frame at a time to catch every change. The longest turn plus three seconds leaves
    // ample room for the 1500 ms of flicker, and for any change too many to show up.
    for (int64_t ms = 0; ms < static_cast<int64_t>(Config().RotationMaxTime * 1000) + 3000; ms += kFrameMs) {
        Run(kFrameMs);
        if (WheelShows(kHighlight) != lit) {
            lit = !lit;
            toggles.push_back(ms);
        }
    }
    ASSERT_EQ(toggles.size(), 6u);
    // Only the gaps are compared, so it does not matter when the turn ended; a gap may be off by
    // one frame, as changes are seen only between frames.
    for (size_t i = 1; i < toggles.size(); ++i)
        EXPECT_NEAR(static_cast<double>(toggles[i] - toggles[i - 1]), 250.0, kFrameMs) << i;
    EXPECT_FALSE(lit);
    EXPECT_FALSE(Wheel()->isRunning);
}

// The shipped wheel without its last entry and with a fraction of gems first (five entries: 2.5 gems, 5 gems,
// 300 s of income, 20 gems, 1800 s of income), and three spins a day of which one is free.
class FixtureWheel : public LuckyTurntable {
protected:
    FixtureWheel() : LuckyTurntable(Content()) {}

    // Static because it runs before the base class is built. The copy is made and written once and
    // then shared by all tests of the fixture, so a test must not change it.
    static std::filesystem::path Content() {
        static const testsupport::ContentCopy copy("lucky-turntable-fixture");
        static const bool written = [] {
            testsupport::ConfigSources sources;
            sources["tbturntableconfig"] = testsupport::ShippedConfigSources().at("tbturntableconfig");
            sources["tbturntableconfig"]["DailyMaxTimes"] = 3;
            sources["tbturntableconfig"]["DailyFreeTimes"] = 1;
            sources["tbturntablereward"] = testsupport::ShippedConfigSources().at("tbturntablereward");
            auto& rewards = sources["tbturntablereward"][0]["Rewards"];
            // Drops the sixth entry, which leaves five sectors of 72 degrees.
            rewards.erase(rewards.size() - 1);
            rewards[0]["Reward"]["Type"] = "Diamond";
            // Put in entry zero because the first spin always pays that one, so the fraction can
            // be tested without a seed.
            rewards[0]["Reward"]["Count"] = 2.5;
            testsupport::WriteConfigAssets(copy.Path(), sources);
            return true;
        }();
        EXPECT_TRUE(written);
        return copy.Path();
    }
    [[nodiscard]] static const config::DocTurntable& Doc() {
        return offers::LuckyTurntableSystem::DocData(*offers::TurntableComponentSystem::GetLuckyTurntable(Turntable()));
    }
};

TEST_F(FixtureWheel, AFractionOfGemsReadsAsWrittenAndPaysItsWholeGems) {
    Open();
    ASSERT_EQ(Doc().Rewards.size(), 5u);
    EXPECT_EQ(SectorText(0), "2.5");
    ASSERT_GT(Income(), 0.0);
    // The text expected for `count` seconds of the present income.
    const auto money = [](double count) { return economy::NumberUnitConversion::ToUnit(Income() * count, 1000, 3); };
    EXPECT_EQ(SectorText(1), "5");
    EXPECT_EQ(SectorText(2), money(300));
    EXPECT_EQ(SectorText(3), "20");
    EXPECT_EQ(SectorText(4), money(1800));
    const int32_t gems = economy::NumericHelper::GetGem();
    TapWheel(kGet);
    // 2.5 gems pay 2: the fraction is shown on the wheel but not granted.
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + 2);
}

TEST_F(FixtureWheel, FiveSectorsTurnInStepsOfSeventyTwoDegrees) {
    offers::AdComponentSystem::RemoveRewardAd(*testsupport::GameBoot::Scene().GetComponent<offers::AdComponent>());
    Open();
    EXPECT_FLOAT_EQ(Wheel()->rewardAngle, 72.0f);
    // Uses up the fixed first spin. The two seeded spins after it bring the day to its three, so
    // the list of seeds cannot grow without raising the limit.
    SpinAndFinish();
    ExpectAngle(RingAngle(), 0.0f, "the first spin");
    for (const uint64_t seed : {3u, 11u}) {
        framework::RandomGenerator::Seed(seed);
        const size_t index = *offers::TurntableHelper::GetRandomReward(Doc());
        framework::RandomGenerator::Seed(seed);
        TapWheel(kGet);
        FinishSpin();
        // Index 3 is expected at -216 degrees, which ExpectAngle treats the same as 144.
        ExpectAngle(RingAngle(), -72.0f * static_cast<float>(index), "seed " + std::to_string(seed));
    }
}

TEST_F(FixtureWheel, OneFreeSpinThenTwoByAdThenTheButtonsAndTheMainButtonHide) {
    Open();
    // Each row holds the one button that may show and the count read before that spin is made.
    const struct {
        std::string_view button;
        const char* countBefore;
    } spins[] = {{kGet, "3/3"}, {kAd, "2/3"}, {kAd, "1/3"}};
    for (const auto& spin : spins) {
        EXPECT_EQ(CountText(), spin.countBefore);
        EXPECT_TRUE(WheelShows(spin.button)) << spin.countBefore;
        EXPECT_FALSE(WheelShows(spin.button == kGet ? kAd : kGet)) << spin.countBefore;
        SpinAndFinish();
    }
    EXPECT_EQ(Turntable().dailyTimes, 3);
    EXPECT_FALSE(Shown(UIWindowId::UIMain, kMainButton));
}

TEST_F(FixtureWheel, WithRewardedAdsRemovedEverySpinIsByTheGetButton) {
    offers::AdComponentSystem::RemoveRewardAd(*testsupport::GameBoot::Scene().GetComponent<offers::AdComponent>());
    Open();
    for (const char* count : {"3/3", "2/3", "1/3"}) {
        EXPECT_EQ(CountText(), count);
        ASSERT_TRUE(WheelShows(kGet)) << count;
        EXPECT_FALSE(WheelShows(kAd)) << count;
        TapWheel(kGet);
        ASSERT_TRUE(Wheel()->isRunning) << count;
        // The third spin is left turning, so the window is still open when the hidden buttons and
        // count are checked.
        if (Turntable().dailyTimes < 3) FinishSpin();
    }
    EXPECT_FALSE(WheelShows(kGet));
    EXPECT_FALSE(WheelShows(kAd));
    EXPECT_FALSE(WheelShows(kCount));
}

TEST_F(FixtureWheel, ACloseDuringThePopOutClosesAtOnceAndTheNextShowIsFullSize) {
    Open();
    for (int spin = 0; spin < 3; ++spin)
        SpinAndFinish();
    // One interval of rest and then 100 ms, which lands inside the pop-out: the window is still
    // there, but its content is already larger than full size.
    Run(static_cast<int64_t>(Config().FlickerIntervalTime * 1000) + 100);
    ASSERT_TRUE(Visible(UIWindowId::UILuckyTurntable));
    EXPECT_GT(ContentScale(), 1.0f) << "the content pops out";
    // Here the close works, unlike during the turn and the flicker.
    TapWheel(kClose);
    EXPECT_FALSE(Visible(UIWindowId::UILuckyTurntable));
    Run(1000);

    // Gives the day's spins back and refreshes the main window, whose button went with the last
    // spin; without it Open would have nothing to tap.
    Turntable().dailyTimes = 0;
    UIMainSystem::RefreshTurntableBtn(Main());
    Open();
    // A scale left over from the interrupted pop-out would show here.
    EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
}

TEST_F(FixtureWheel, TheShowAfterASelfCloseIsFullSize) {
    Open();
    for (int spin = 0; spin < 3; ++spin)
        SpinAndFinish();
    // Long enough for the rest, the pop-out and the closing to go by without a tap.
    Run(2000);
    ASSERT_FALSE(Visible(UIWindowId::UILuckyTurntable)) << "the window closed itself";
    Turntable().dailyTimes = 0;
    UIMainSystem::RefreshTurntableBtn(Main());
    Open();
    EXPECT_FLOAT_EQ(ContentScale(), 1.0f);
    // With the count back at zero the free spin is on offer again.
    EXPECT_TRUE(WheelShows(kGet));
}

// The wheel at rest as the window draws it, written to lucky-turntable.png beside the test binary: sector i
// stands i x 60 degrees anticlockwise from the pointer, red for money and yellow for gems in the shipped
// order, under the red pointer at the top.
TEST(LuckyTurntablePicture, TheWheelAtRestShowsItsSectorsInOrderUnderThePointer) {
    testsupport::GameSandbox sandbox{"lucky-turntable-picture"};
    testsupport::WindowBoot boot{sandbox};
    boot.Frames(30);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    framework::EntityScene& scene = testsupport::GameBoot::Scene();
    UIComponent& windows = *scene.GetComponent<UIComponent>();
    offers::TurntableComponentSystem::Unlock(*scene.GetComponent<offers::TurntableComponent>());
    UIMainSystem::RefreshTurntableBtn(*UIComponentSystem::GetWindow<UIMain>(windows));
    StartFirstProducer();
    // Throws when a node is missing, because it has to return a reference; the exception carries
    // the path and fails the test.
    const auto node = [&](UIWindowId id, std::string_view path) -> scene::SceneObject& {
        scene::SceneObject* found =
            UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(windows, id)->UITransform(), path);
        if (!found) throw std::invalid_argument(std::string(path));
        return *found;
    };
    testsupport::TapAt(
        boot.Engine(),
        testsupport::ScreenPointIn(
            boot.Engine(), node(UIWindowId::UIMain, std::string(kMainButton) + "/E_SlewingButton"), 0.5f, 0.5f));
    // Gives the window time to open and come to rest before its picture is taken.
    boot.Frames(40);
    ASSERT_TRUE(UIComponentSystem::IsWindowInVisible(windows, UIWindowId::UILuckyTurntable));
    boot.Window().Capture();
    // Written before any colour is compared, so the picture is there to look at when one of the
    // checks below fails.
    ASSERT_TRUE(boot.Window().Backend().WriteScreenshot(platform::ExecutableFolder() / "lucky-turntable.png"));

    const testsupport::Rgba red = testsupport::Rgba::Of("#D8343F");
    const testsupport::Rgba yellow = testsupport::Rgba::Of("#FFC43D");
    const config::DocTurntable& wheel = offers::LuckyTurntableSystem::DocData(
        *offers::TurntableComponentSystem::GetLuckyTurntable(*scene.GetComponent<offers::TurntableComponent>()));
    // The six sectors must match the nodes ES_ChooseItem1 to ES_ChooseItem6 that the loop looks
    // up.
    ASSERT_EQ(wheel.Rewards.size(), 6u);
    for (size_t i = 0; i < wheel.Rewards.size(); ++i) {
        // Between the hub and the amount, on the sector's middle line.
        const input::ScreenPoint point = testsupport::ScreenPointIn(
            boot.Engine(),
            node(UIWindowId::UILuckyTurntable, std::string(kRing) + "/ES_ChooseItem" + std::to_string(i + 1)), 0.5f,
            0.28f);
        const testsupport::Rgba expected =
            wheel.Rewards[i].Reward.Type == config::TurntableRewardType::Money ? red : yellow;
        // Colours need only be near, which leaves room for small differences in drawing; a failure
        // prints the sector and the colour found.
        EXPECT_TRUE(boot.Window().At(point).Near(expected, 12)) << "sector " << i << ": " << boot.Window().At(point);
    }
    const input::ScreenPoint pointer = testsupport::ScreenPointIn(
        boot.Engine(), node(UIWindowId::UILuckyTurntable, "EG_Content/Panel/EG_Turntable/E_Pointer"), 0.5f, 0.35f);
    EXPECT_TRUE(boot.Window().At(pointer).Near(red, 12)) << "the pointer: " << boot.Window().At(pointer);
}

} // namespace
} // namespace ui
