/*
 * These tests take a gift through its whole cycle: a switched-on bonus waits in the pool, a timer
 * draws one and sends it up, and the gift is tapped or leaves the screen. A claim then pays at
 * once or starts a countdown. The pool and the reappear timer are shared by all bonuses, so many
 * checks look at both together. Exact moments are checked by stopping 250 ms early, finding
 * nothing changed, and running the last 250 ms. Wallet, countdown and recorded events show what a
 * claim did.
 */
#include "game/offers/timed/FlyingObjectSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/world/WorldIncome.h"
#include "tests/game/offers/timed/FlyingGame.h"

namespace offers {
namespace {

using config::EFlyingObjectType;
using ::testing::ElementsAre;
using testing::FlightMs;
using testing::FlyingGame;
using testing::FlyingRows;
using testing::kFirstFreeMs;
using testing::kIncome;
using testing::kMoney;
using testing::kNotes;
using testing::kSale;
using testing::kSpawnMs;
using testing::kSpeedUp;
using testing::Row;
using testsupport::Recorded;

// -- Pool and reappearance ----------------------------------------------------------------------------------

TEST(FlyingObjects, EveryRowIsABonusWithItsPlacementsAndNothingFliesBeforeItsSwitch) {
    FlyingGame game;
    struct Case {
        EFlyingObjectType type;
        std::string_view claim;
        std::string_view extend;
    };
    const config::DocAdEventConfig& names = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    // The expected names come from the same table the game loads, so the test checks which
    // placement goes with which type and does not depend on the wording of the names.
    const Case cases[] = {
        {kMoney, names.FlyingObjectFreeMoneyAdReward, names.FlyingObjectFreeMoneyAdRewardExtend},
        {kSpeedUp, names.FlyingObjectSpeedUpAdReward, names.FlyingObjectSpeedUpAdRewardExtend},
        {kNotes, names.FlyingObjectCollectionNoteAdReward, names.FlyingObjectCollectionNoteAdRewardExtend},
        {kSale, names.FlyingObjectAutomaticCollectionAdReward, names.FlyingObjectAutomaticCollectionAdRewardExtend},
    };
    for (const Case& c : cases) {
        const FlyingObject& bonus = game.Bonus(c.type);
        EXPECT_EQ(bonus.adRewardEvent, c.claim);
        EXPECT_EQ(bonus.adRewardExtendEvent, c.extend);
        EXPECT_FALSE(FlyingObjectSystem::IsActivate(bonus));
        EXPECT_EQ(bonus.dailyTimes->maxTimes, 5);
    }
    // Three full waits pass with the pool empty. A timer that ignored the switches would have sent
    // something up by then.
    game.host.Run(3 * kSpawnMs);
    EXPECT_TRUE(game.Component().tempFlyingObjects.empty());
    EXPECT_TRUE(game.flights->prefabs.empty());
}

TEST(FlyingObjects, BadRowsAreLoggedAndTheBonusesBeforeThemStay) {
    struct Case {
        const char* what;
        config::DocFlyingObject second;
        const char* error;
    };
    // Starts from a valid row and changes only the type and the id, so the type alone can be the
    // reason for the error.
    config::DocFlyingObject unknown = Row(kSpeedUp, 14, 60, 30, 1);
    unknown.Type = static_cast<EFlyingObjectType>(5);
    unknown.Id = 5;
    // The row gets its own id, 2, but keeps the money type. The clash is therefore on the type,
    // which is the key of the bonuses, as the 1 in the message shows.
    config::DocFlyingObject twice = Row(kMoney, 10, 60, 30, 120);
    twice.Id = 2;
    const Case cases[] = {{"a type outside the four", unknown, "flying object type out of range: 5"},
                          {"a type twice", twice, "An item with the same key has already been added. Key: 1"}};
    for (const Case& c : cases) {
        testsupport::FeatureConfig config = FlyingRows();
        // The good money row comes first. Rows are handled in order, so its bonus must exist by
        // the time the second row fails.
        config.Rows<config::TbFlyingObject>({Row(kMoney, 10, 60, 30, 120), c.second});
        testsupport::TimedOffersHost host(config);
        host.NewGame();
        const std::vector<std::string>& errors = host.production.feature.Errors();
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_THAT(errors.back(), ::testing::HasSubstr(c.error)) << c.what;
        const auto& component = *host.Scene().GetComponent<FlyingObjectComponent>();
        // An error in a later row neither removes the component nor undoes the bonus created
        // before it.
        EXPECT_NE(FlyingObjectComponentSystem::GetChild(component, kMoney), nullptr) << c.what;
    }
}

TEST(FlyingObjects, ASwitchedOnBonusFliesOnceAfterTheSpawnDurationAndALeftGiftComesBack) {
    FlyingGame game;
    game.SwitchOn(kMoney);
    EXPECT_TRUE(game.InPool(kMoney));
    EXPECT_TRUE(game.Reappearing());

    // Together the two runs make exactly one spawn duration, so a gift that goes up a step too
    // early or too late fails one of the checks.
    game.host.Run(kSpawnMs - 250);
    EXPECT_TRUE(game.flights->prefabs.empty());
    game.host.Run(250);
    EXPECT_THAT(game.Flying(), ElementsAre(kMoney));
    EXPECT_THAT(game.flights->prefabs, ElementsAre("Prefab_FlyingObject_FreeMoney"));
    EXPECT_FALSE(game.InPool(kMoney));
    EXPECT_FALSE(game.Reappearing()) << "the next gift waits for this one";

    // Untapped, the gift leaves the screen: back in the pool, and the next one a spawn duration later.
    game.host.Run(FlightMs() - 250);
    EXPECT_THAT(game.Flying(), ElementsAre(kMoney)) << "still on its way off the screen";
    EXPECT_FALSE(game.InPool(kMoney));
    game.host.Run(250);
    EXPECT_TRUE(game.Flying().empty());
    EXPECT_TRUE(game.InPool(kMoney));
    EXPECT_TRUE(game.Reappearing());
    // The wait is counted anew from the moment the first gift left, so one more spawn duration
    // brings the second prefab.
    game.host.Run(kSpawnMs);
    EXPECT_EQ(game.flights->prefabs.size(), 2u);

    // Tapped, it stays out of the pool while its window is open.
    ASSERT_TRUE(game.Tap(kMoney));
    EXPECT_TRUE(game.Flying().empty());
    // The gift window does not open inside the tap itself; one more step of time has to pass
    // before it shows the bonus.
    game.host.Run(250);
    EXPECT_EQ(game.GiftWindow(), &game.Bonus(kMoney));
    // Long enough for a whole flight and another wait. If the tapped bonus had slipped back into
    // the pool, a third prefab would show up in this time.
    game.host.Run(FlightMs() + kSpawnMs);
    EXPECT_FALSE(game.InPool(kMoney));
    EXPECT_EQ(game.flights->prefabs.size(), 2u);
    EXPECT_FALSE(game.Tap(kMoney)) << "no gift in the air";
}

TEST(FlyingObjects, TheGiftWindowsDeclineAndCloseSendTheBonusBackIntoThePool) {
    FlyingGame game;
    game.SwitchOn(kSpeedUp);
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.Tap(kSpeedUp));
    // The order matters: the bonus goes into the pool before the timer is started, because
    // starting the timer on an empty pool leaves it stopped.
    FlyingObjectComponentSystem::AddTemp(game.Component(), game.Bonus(kSpeedUp)); // decline
    FlyingObjectComponentSystem::StartReappear(game.Component());                 // close
    EXPECT_TRUE(game.InPool(kSpeedUp));
    game.host.Run(kSpawnMs);
    EXPECT_EQ(game.flights->prefabs.size(), 2u);
}

TEST(FlyingObjects, TheTickDrawsFromThePoolAndNeverSendsASecondGiftOfABonusInTheAir) {
    // Gifts that stay on screen longer than the wait between two flights.
    constexpr int64_t kTickMs = 10'000;
    constexpr int64_t kNewDayMs = 2'000; // into the flight
    FlyingGame game({.spawnMs = kTickMs});
    const int64_t flight = FlightMs();
    // The timeline needs a flight longer than 12'000 ms: the new day comes 2'000 ms into it and
    // the next draw 10'000 ms later, while the gift must still be up.
    ASSERT_GT(flight, kNewDayMs + kTickMs) << "the draw after the new day finds the gift still on screen";
    game.SwitchOn(kMoney);
    game.host.Run(kTickMs);
    ASSERT_THAT(game.Flying(), ElementsAre(kMoney));

    // A new day puts the flying bonus back in the pool; its draw is dropped, and the next gift goes up
    // only once the one in the air has left.
    game.host.Run(kNewDayMs);
    game.NewDay();
    EXPECT_TRUE(game.InPool(kMoney));
    // This draw picks the money bonus, the only one waiting, and takes it out of the pool even
    // though no second gift goes up. It therefore returns only when the flying gift leaves.
    game.host.Run(kTickMs);
    EXPECT_EQ(game.flights->prefabs.size(), 1u);
    EXPECT_FALSE(game.InPool(kMoney));
    // The flight has already used 2'000 and 10'000 ms, so this run stops one step before it ends.
    game.host.Run(flight - kNewDayMs - kTickMs - 250);
    EXPECT_THAT(game.Flying(), ElementsAre(kMoney));
    game.host.Run(250);
    EXPECT_TRUE(game.Flying().empty());
    EXPECT_TRUE(game.InPool(kMoney));
    // It left in the scene's part of that frame, so the wait for the next gift counts the model's part too.
    game.host.Run(kTickMs - 2 * 250);
    EXPECT_EQ(game.flights->prefabs.size(), 1u);
    game.host.Run(250);
    EXPECT_EQ(game.flights->prefabs.size(), 2u);
}

TEST(FlyingObjects, EachTickSendsOneWaitingBonusDrawnAtRandom) {
    FlyingGame all({.spawnMs = 10'000});
    // A fixed seed makes the draws repeatable from run to run.
    framework::RandomGenerator::Seed(11);
    for (EFlyingObjectType type : {kMoney, kSpeedUp, kNotes, kSale})
        all.SwitchOn(type);
    for (int flight = 0; flight < 4; ++flight) {
        all.host.Run(10'000);
        const std::vector<EFlyingObjectType> flying = all.Flying();
        ASSERT_FALSE(flying.empty());
        // The latest gift is last in the list, and tapping it takes the drawn bonus out of the air
        // before the next draw.
        ASSERT_TRUE(all.Tap(flying.back()));
        // Nothing puts the tapped bonus back into the pool here, so the pool shrinks from four to
        // none. Four flights must then show four different prefabs, whatever the order of the
        // draws.
        FlyingObjectComponentSystem::StartReappear(all.Component()); // the window closes, declined
    }
    std::vector<std::string> prefabs = all.flights->prefabs;
    // Sorting removes the random order, so the expectation does not depend on the seed.
    std::sort(prefabs.begin(), prefabs.end());
    EXPECT_THAT(prefabs,
                ElementsAre("Prefab_FlyingObject_AutomaticCollection", "Prefab_FlyingObject_AutomaticCollectionNote",
                            "Prefab_FlyingObject_FreeMoney", "Prefab_FlyingObject_SpeedUp"));
    EXPECT_TRUE(all.Component().tempFlyingObjects.empty());
    // The last call started the timer on an empty pool, which leaves it stopped.
    EXPECT_FALSE(all.Reappearing());
}

TEST(FlyingObjects, TheActivationStepSwitchesOnEveryBonusWhoseRowTheProducerReaches) {
    // As shipped, the rows of FreeMoney, SpeedUp, the note and the sale collection ask for producer 4 at
    // level 10, producer 6 at level 1, producer 8 at level 1 and producer 9 at level 10.
    struct Case {
        int32_t id, level;
        std::vector<EFlyingObjectType> on;
    };
    // Producer and level are both compared, each on its own. Producer 8 at level 9 is past
    // producer 4, yet the money bonus stays off because 9 is below its level 10. Producer 3 at
    // level 99 reaches no row at all.
    const Case cases[] = {
        {3, 99, {}}, {6, 1, {kSpeedUp}}, {8, 9, {kSpeedUp, kNotes}}, {9, 10, {kMoney, kSpeedUp, kNotes, kSale}}};
    for (const Case& c : cases) {
        FlyingGame game;
        economy::FeatureContext::AllFeatureActivate(game.host.Scene(), {*game.first, c.id, c.level});
        std::vector<EFlyingObjectType> on;
        for (EFlyingObjectType type : {kMoney, kSpeedUp, kNotes, kSale})
            if (FlyingObjectSystem::IsActivate(game.Bonus(type))) on.push_back(type);
        EXPECT_EQ(on, c.on) << c.id << " at " << c.level;
        for (EFlyingObjectType type : on)
            EXPECT_TRUE(game.InPool(type));
        // The timer starts exactly when at least one bonus was switched on, so the first case
        // leaves it stopped.
        EXPECT_EQ(game.Reappearing(), !on.empty());
    }
}

// -- Claims -------------------------------------------------------------------------------------------------

TEST(FlyingObjects, EachClaimPaysOrRunsItsBonusAndCountsOnlyPlainClaimsAfterTheFirst) {
    enum class Claim { Plain, AfterAd };
    struct Case {
        const char* what;
        EFlyingObjectType type;
        bool firstFreeUsed;
        Claim claim;
        double money;  // added to the wallet
        int64_t runs;  // ms of the bonus's countdown
        int32_t today; // plain claims counted today
        bool backInPool;
    };
    // The rows pair the two ways to claim with the free claim used or unused. For money the plain
    // claim pays 30 times the income and the ad claim 120 times. A timed bonus pays nothing, runs
    // for its time and stays out of the pool meanwhile.
    const Case cases[] = {
        {"the first money claim is free", kMoney, false, Claim::Plain, kIncome * 30, 0, 0, true},
        {"a later plain money claim counts", kMoney, true, Claim::Plain, kIncome * 30, 0, 1, true},
        {"a money claim after an ad pays RewardValue times", kMoney, true, Claim::AfterAd, kIncome * 120, 0, 0, true},
        {"the first speed-up runs the first-free time", kSpeedUp, false, Claim::Plain, 0, kFirstFreeMs, 0, false},
        {"a later plain speed-up runs whole seconds and counts", kSpeedUp, true, Claim::Plain, 0, 90'000, 1, false},
        {"a speed-up after an ad is not counted", kSpeedUp, true, Claim::AfterAd, 0, 90'000, 0, false},
        {"the note collection runs its duration", kNotes, true, Claim::AfterAd, 0, 10'000, 0, false},
    };
    for (const Case& c : cases) {
        FlyingGame game;
        game.SwitchOn(c.type);
        game.host.Run(kSpawnMs);
        ASSERT_TRUE(game.Tap(c.type)) << c.what;
        // The flag has to be set before the claim, which reads it to decide between the free and
        // the regular reward and whether to count the claim.
        game.Bonus(c.type).firstTimeFreeAction = c.firstFreeUsed;
        const double before = economy::NumericHelper::GetMoney();
        if (c.claim == Claim::Plain)
            game.ClaimPlain(c.type);
        else
            game.ClaimAfterAd(c.type);
        // No time passes between the two readings of the wallet, so ordinary income cannot mix
        // into the difference.
        EXPECT_EQ(economy::NumericHelper::GetMoney() - before, c.money) << c.what;
        EXPECT_EQ(game.Running(c.type), c.runs > 0) << c.what;
        EXPECT_EQ(game.Left(c.type), c.runs) << c.what;
        EXPECT_EQ(Recorded<FlyingObjectActionStartEvent>().size(), c.runs > 0 ? 1u : 0u) << c.what;
        EXPECT_EQ(game.Today(c.type), c.today) << c.what;
        // A claim leaves the flag on whether or not it was the free one, so the free claim cannot
        // come round again.
        EXPECT_TRUE(game.Bonus(c.type).firstTimeFreeAction) << c.what;
        EXPECT_EQ(game.InPool(c.type), c.backInPool) << c.what;
    }
}

TEST(FlyingObjects, TheAdButtonPaysOnceTheAdHasPlayedAndTheFirstClaimHasNoAdButton) {
    FlyingGame game;
    game.host.Run(1'000); // the bundle loads its ads
    game.SwitchOn(kMoney);
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.Tap(kMoney));
    FlyingObject& bonus = game.Bonus(kMoney);
    // The window's rule: the plain button while the first claim is free or rewarded ads are removed.
    EXPECT_FALSE(bonus.firstTimeFreeAction || !AdComponentSystem::IsRewardAdEnable(game.host.Ads()))
        << "a first claim with rewarded ads on would show the ad button";
    // Uses up the free claim by hand, which leads to the state where the ad button is the one on
    // offer.
    bonus.firstTimeFreeAction = true;

    // The reward arrives later, from a callback. A reference that is looked up at that moment
    // yields null if the bonus is gone by then, where a plain pointer would be left dangling.
    const framework::EntityRef<FlyingObject> paid(bonus);
    const double before = economy::NumericHelper::GetMoney();
    // The call returns false with the reward still outstanding; the payment comes through the
    // callback and not through this result.
    EXPECT_FALSE(AdViewComponentSystem::ShowRewarded(game.host.AdView(), bonus.adRewardEvent, [paid] {
        if (FlyingObject* live = paid.Get()) FlyingObjectSystem::ClaimMoneyAdReward(*live);
    }));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), before) << "nothing before the ad's reward";
    // Six seconds are enough for the ad to play through and hand out its reward.
    game.host.Run(6'000);
    EXPECT_EQ(economy::NumericHelper::GetMoney(), before + kIncome * 120);
    EXPECT_TRUE(game.InPool(kMoney));
}

TEST(FlyingObjects, DurationsRunTheirWholeSecondsOnly) {
    struct Case {
        float rewardDuration;
        int64_t runs; // 0: nothing starts
    };
    // Fractions are cut off, not rounded: 1.99 s runs for 1'000 ms, and 0.9 s becomes zero, so no
    // countdown and no start event follow.
    const Case cases[] = {{90.7f, 90'000}, {90.0f, 90'000}, {1.99f, 1'000}, {0.9f, 0}};
    for (const Case& c : cases) {
        FlyingGame game({.speedUpDuration = c.rewardDuration});
        game.SwitchOn(kSpeedUp);
        game.Bonus(kSpeedUp).firstTimeFreeAction = true;
        // The claim goes straight to the bonus without a flight, since only the length of the
        // countdown matters here.
        FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSpeedUp));
        EXPECT_EQ(game.Running(kSpeedUp), c.runs > 0) << c.rewardDuration;
        EXPECT_EQ(c.runs > 0 ? game.Left(kSpeedUp) : 0, c.runs) << c.rewardDuration;
        EXPECT_EQ(Recorded<FlyingObjectActionStartEvent>().size(), c.runs > 0 ? 1u : 0u) << c.rewardDuration;
    }

    // The bonus ends on the tick its whole seconds run out.
    FlyingGame game;
    game.SwitchOn(kSpeedUp);
    game.Bonus(kSpeedUp).firstTimeFreeAction = true;
    FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSpeedUp));
    // The countdown is 90'000 ms, so after 89'750 it still runs, and the next 250 end it with a
    // single stop event.
    game.host.Run(89'750);
    EXPECT_TRUE(game.Running(kSpeedUp));
    game.host.Run(250);
    EXPECT_FALSE(game.Running(kSpeedUp));
    EXPECT_EQ(Recorded<FlyingObjectActionStopEvent>().size(), 1u);
}

TEST(FlyingObjects, AClaimOnARunningBonusLengthensItWithoutASecondStart) {
    FlyingGame game;
    game.SwitchOn(kSpeedUp);
    game.Bonus(kSpeedUp).firstTimeFreeAction = true;
    FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSpeedUp));
    game.host.Run(10'000);
    ASSERT_EQ(game.Left(kSpeedUp), 80'000);

    // A new day puts the running bonus back in the pool; it flies and is claimed again while it runs.
    game.NewDay();
    // The countdown goes on while the bonus waits for its flight, and falls from 80'000 to the
    // 20'000 ms used in the sum below.
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.Tap(kSpeedUp));
    game.ClaimAfterAd(kSpeedUp);
    // The new 90'000 ms are added to what is left instead of replacing it. The bonus never stopped
    // in between, so the start event from the first claim stays the only one.
    EXPECT_EQ(game.Left(kSpeedUp), 20'000 + 90'000);
    EXPECT_EQ(Recorded<FlyingObjectActionStartEvent>().size(), 1u);
}

TEST(FlyingObjects, ASpeedUpRunsFasterOnlyWhileItsCountdownRuns) {
    FlyingGame game;
    game.SwitchOn(kSpeedUp);
    const framework::EntityScene& scene = game.host.Scene();
    economy::SceneIncomeTerms terms;
    DescribeFlyingObjects(scene, terms);
    EXPECT_FALSE(terms.flyingSpeedUp.running);
    // The baseline is taken with the bonus switched on but not running, so the later difference
    // comes from the countdown and not from the switch.
    const double idle = economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
        economy::NumericalCalculationComponent::Required());

    game.Bonus(kSpeedUp).firstTimeFreeAction = true;
    FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSpeedUp));
    // The same terms are filled a second time, so the running flag has to change from the earlier
    // false to true.
    DescribeFlyingObjects(scene, terms);
    EXPECT_TRUE(terms.flyingSpeedUp.running);
    EXPECT_EQ(terms.flyingSpeedUp.value, 1.5f);
    // Through the world's description of the scene: production speed times (1.5 + 1).
    EXPECT_NEAR(economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
                    economy::NumericalCalculationComponent::Required()),
                idle * 2.5, 1e-6)
        << "the speed is a float";
    // The item speed multiplier is a separate figure from the income factor: with the same bonus
    // running it is 2.0, while income grows 2.5 times.
    EXPECT_EQ(economy::NumericalCalculationComponentProducerSystem::GetItemSpeedMul(
                  economy::NumericalCalculationComponent::Required(), production::WorldIncome::DescribeScene(scene)),
              2.0f);

    // Runs the full countdown, after which income has to be back at the baseline with nothing left
    // over from the bonus.
    game.host.Run(90'000);
    EXPECT_DOUBLE_EQ(economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
                         economy::NumericalCalculationComponent::Required()),
                     idle);
}

} // namespace
} // namespace offers
