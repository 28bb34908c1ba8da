#include "game/offers/timed/FlyingObjectSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/RandomGenerator.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/world/NoteViewPort.h"
#include "game/production/world/WorldIncome.h"
#include "tests/game/offers/timed/TimedGame.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/FlyingObjectDriver.h"
#include "tests/support/RecordedEvents.h"

namespace offers {
namespace {

using config::EFlyingObjectType;
using ::testing::ElementsAre;
using testing::kAnyProducer;
using testing::kIncome;
using testsupport::Recorded;

constexpr EFlyingObjectType kMoney = EFlyingObjectType::FreeMoney;
constexpr EFlyingObjectType kSpeedUp = EFlyingObjectType::SpeedUp;
constexpr EFlyingObjectType kNotes = EFlyingObjectType::AutomaticCollectionNote;
constexpr EFlyingObjectType kSale = EFlyingObjectType::AutomaticCollection;

constexpr int64_t kSpawnMs = 60'000;     // TbFlyingObjectConfig.FlyingObjectSpawnDuration below
constexpr int64_t kFlightMs = 15'000;    // TbCommonConfig.FlyingObjectTotalTime as shipped
constexpr int64_t kFirstFreeMs = 30'000; // TbCommonConfig.FeatureFirstFreeTime as shipped

struct Tuning {
    float speedUpDuration = 90.7f;
    int32_t dailyLimit = 5;
    int64_t spawnMs = kSpawnMs;
};

config::DocFlyingObject Row(EFlyingObjectType type, int32_t featureId, float duration, float extend, float value) {
    config::DocFlyingObject row;
    row.Id = static_cast<int32_t>(type);
    row.FeatureId = featureId;
    row.Type = type;
    row.RewardDuration = duration;
    row.ExtendDuration = extend;
    row.RewardValue = value;
    row.PrefabPath = "Prefab_" + std::to_string(row.Id);
    return row;
}

testsupport::FeatureConfig FlyingRows(const Tuning& tuning = {}) {
    testsupport::FeatureConfig config;
    config.Rows<config::TbFlyingObject>({Row(kMoney, 10, 60, 30, 120),
                                         Row(kSpeedUp, 14, tuning.speedUpDuration, 30.5f, 1.5f),
                                         Row(kNotes, 19, 10, 5, 0), Row(kSale, 25, 10, 5, 0)});
    config::DocFlyingObjectConfig flying;
    flying.FlyingObjectFeatureId = 10;
    flying.FlyingObjectSpawnDuration = tuning.spawnMs;
    flying.FreeMoneyFirstTimeMul = 30;
    config.Row<config::TbFlyingObjectConfig>(flying);
    config::DocAdConfig ads = testsupport::ShippedRows<config::TbAdConfig>().front();
    ads.RemoveAdCanWatchCount = tuning.dailyLimit;
    config.Row<config::TbAdConfig>(ads);
    return config;
}

framework::ClassList Recording() {
    framework::ClassList classes;
    classes.AddEvent<testsupport::RecordEvent<FlyingObjectActionStartEvent>>();
    classes.AddEvent<testsupport::RecordEvent<FlyingObjectActionStopEvent>>();
    return classes;
}

/// A new game that earns 3 a second, with the flight of the gifts driven and the windows' notices told.
class FlyingGame {
public:
    explicit FlyingGame(const Tuning& tuning = {}) : host(FlyingRows(tuning), Recording()) {
        host.NewGame();
        first = &testing::WorkFirstProducer(host);
        Clear();
    }
    ~FlyingGame() { Clear(); }
    FlyingGame(const FlyingGame&) = delete;
    FlyingGame& operator=(const FlyingGame&) = delete;
    static void Clear() { testsupport::ClearRecorded<FlyingObjectActionStartEvent, FlyingObjectActionStopEvent>(); }

    [[nodiscard]] FlyingObjectComponent& Component() const {
        return *host.Scene().GetComponent<FlyingObjectComponent>();
    }
    [[nodiscard]] FlyingObject& Bonus(EFlyingObjectType type) const {
        return *FlyingObjectComponentSystem::GetChild(Component(), type);
    }
    void SwitchOn(EFlyingObjectType type) const {
        FlyingObjectSystem::Activate(Bonus(type), kAnyProducer, kAnyProducer);
    }
    [[nodiscard]] bool InPool(EFlyingObjectType type) const {
        const auto& pool = Component().tempFlyingObjects;
        return std::find(pool.begin(), pool.end(), static_cast<int32_t>(type)) != pool.end();
    }
    [[nodiscard]] bool Reappearing() const {
        return economy::WrapRepeatedTimerSystem::HasTimer(*Component().reappearTimer);
    }
    [[nodiscard]] int32_t Today(EFlyingObjectType type) const { return Bonus(type).dailyTimes->times; }
    [[nodiscard]] int64_t Left(EFlyingObjectType type) const { return Bonus(type).actionTimer->restTime; }
    [[nodiscard]] bool Running(EFlyingObjectType type) const { return FlyingObjectSystem::IsRunning(Bonus(type)); }
    /// The bonus's gift flew and was tapped: it left the pool.
    void Tapped(EFlyingObjectType type) const { FlyingObjectComponentSystem::RemoveTemp(Component(), Bonus(type)); }
    void NewDay() const {
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::DailyMidnightCycleEvent{});
    }

    /// The gift window's plain button, then its close.
    void ClaimPlain(EFlyingObjectType type) const {
        FlyingObject& bonus = Bonus(type);
        if (type == kMoney)
            FlyingObjectSystem::ClaimMoneyReward(bonus);
        else
            FlyingObjectSystem::ClaimGetReward(bonus);
        FlyingObjectComponentSystem::StartReappear(Component());
    }
    /// What the gift window's ad button does once the ad has paid.
    void ClaimAfterAd(EFlyingObjectType type) const {
        FlyingObject& bonus = Bonus(type);
        if (type == kMoney)
            FlyingObjectSystem::ClaimMoneyAdReward(bonus);
        else
            FlyingObjectSystem::ClaimActionAdReward(bonus);
        FlyingObjectComponentSystem::StartReappear(Component());
    }

    testsupport::TimedOffersHost host;
    production::Producer* first = nullptr;
    testsupport::FlyingObjectDriver flights;
    testsupport::AdWindowsDriver windows{host.Scene()};
};

// -- Pool and reappearance ----------------------------------------------------------------------------------

TEST(FlyingObjects, EveryRowIsABonusWithItsPlacementsAndNothingFliesBeforeItsSwitch) {
    FlyingGame game;
    struct Case {
        EFlyingObjectType type;
        const char* claim;
        const char* extend;
    };
    const config::DocAdEventConfig& names = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    const Case cases[] = {
        {kMoney, names.FlyingObjectFreeMoneyAdReward.c_str(), names.FlyingObjectFreeMoneyAdRewardExtend.c_str()},
        {kSpeedUp, names.FlyingObjectSpeedUpAdReward.c_str(), names.FlyingObjectSpeedUpAdRewardExtend.c_str()},
        {kNotes, names.FlyingObjectCollectionNoteAdReward.c_str(),
         names.FlyingObjectCollectionNoteAdRewardExtend.c_str()},
        {kSale, names.FlyingObjectAutomaticCollectionAdReward.c_str(),
         names.FlyingObjectAutomaticCollectionAdRewardExtend.c_str()},
    };
    for (const Case& c : cases) {
        const FlyingObject& bonus = game.Bonus(c.type);
        EXPECT_EQ(bonus.adRewardEvent, c.claim);
        EXPECT_EQ(bonus.adRewardExtendEvent, c.extend);
        EXPECT_FALSE(FlyingObjectSystem::IsActivate(bonus));
        EXPECT_EQ(bonus.dailyTimes->maxTimes, 5);
    }
    game.host.Run(3 * kSpawnMs);
    EXPECT_TRUE(game.Component().tempFlyingObjects.empty());
    EXPECT_TRUE(game.flights.prefabs.empty());
}

TEST(FlyingObjects, BadRowsAreLoggedAndTheBonusesBeforeThemStay) {
    struct Case {
        const char* what;
        config::DocFlyingObject second;
        const char* error;
    };
    config::DocFlyingObject unknown = Row(kSpeedUp, 14, 60, 30, 1);
    unknown.Type = static_cast<EFlyingObjectType>(5);
    unknown.Id = 5;
    config::DocFlyingObject twice = Row(kMoney, 10, 60, 30, 120);
    twice.Id = 2;
    const Case cases[] = {{"a type outside the four", unknown, "flying object type out of range: 5"},
                          {"a type twice", twice, "An item with the same key has already been added. Key: 1"}};
    for (const Case& c : cases) {
        testsupport::FeatureConfig config = FlyingRows();
        config.Rows<config::TbFlyingObject>({Row(kMoney, 10, 60, 30, 120), c.second});
        testsupport::TimedOffersHost host(config);
        host.NewGame();
        const std::vector<std::string>& errors = host.production.feature.Errors();
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_THAT(errors.back(), ::testing::HasSubstr(c.error)) << c.what;
        const auto& component = *host.Scene().GetComponent<FlyingObjectComponent>();
        EXPECT_NE(FlyingObjectComponentSystem::GetChild(component, kMoney), nullptr) << c.what;
    }
}

TEST(FlyingObjects, ASwitchedOnBonusFliesOnceAfterTheSpawnDurationAndALeftGiftComesBack) {
    FlyingGame game;
    game.SwitchOn(kMoney);
    EXPECT_TRUE(game.InPool(kMoney));
    EXPECT_TRUE(game.Reappearing());

    game.host.Run(kSpawnMs - 250);
    EXPECT_TRUE(game.flights.prefabs.empty());
    game.host.Run(250);
    EXPECT_THAT(game.flights.Flying(), ElementsAre(kMoney));
    EXPECT_THAT(game.flights.prefabs, ElementsAre("Prefab_1"));
    EXPECT_FALSE(game.InPool(kMoney));
    EXPECT_FALSE(game.Reappearing()) << "the next gift waits for this one";

    // Untapped, the gift leaves the screen: back in the pool, and the next one a spawn duration later.
    game.host.Run(kFlightMs);
    EXPECT_EQ(game.flights.gone, 1);
    EXPECT_TRUE(game.InPool(kMoney));
    EXPECT_TRUE(game.Reappearing());
    game.host.Run(kSpawnMs);
    EXPECT_EQ(game.flights.prefabs.size(), 2u);

    // Tapped, it stays out of the pool while its window is open.
    ASSERT_TRUE(game.flights.Tap(kMoney));
    EXPECT_EQ(game.flights.giftWindow.Get(), &game.Bonus(kMoney));
    game.host.Run(kFlightMs + kSpawnMs);
    EXPECT_FALSE(game.InPool(kMoney));
    EXPECT_EQ(game.flights.prefabs.size(), 2u);
    EXPECT_FALSE(game.flights.Tap(kMoney)) << "no gift in the air";
}

TEST(FlyingObjects, TheGiftWindowsDeclineAndCloseSendTheBonusBackIntoThePool) {
    FlyingGame game;
    game.SwitchOn(kSpeedUp);
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.flights.Tap(kSpeedUp));
    FlyingObjectComponentSystem::AddTemp(game.Component(), game.Bonus(kSpeedUp)); // decline
    FlyingObjectComponentSystem::StartReappear(game.Component());                 // close
    EXPECT_TRUE(game.InPool(kSpeedUp));
    game.host.Run(kSpawnMs);
    EXPECT_EQ(game.flights.prefabs.size(), 2u);
}

TEST(FlyingObjects, TheTickDrawsFromThePoolAndNeverSendsASecondGiftOfABonusInTheAir) {
    // Gifts that stay in the air longer than the wait between two flights.
    FlyingGame game({.spawnMs = 10'000});
    game.SwitchOn(kMoney);
    game.host.Run(10'000);
    ASSERT_THAT(game.flights.Flying(), ElementsAre(kMoney));

    // A new day puts the flying bonus back in the pool; its draw is dropped, and the next gift goes up
    // only once the one in the air has left.
    game.host.Run(2'000);
    game.NewDay();
    EXPECT_TRUE(game.InPool(kMoney));
    game.host.Run(10'000);
    EXPECT_EQ(game.flights.prefabs.size(), 1u);
    EXPECT_FALSE(game.InPool(kMoney));
    game.host.Run(3'000);
    EXPECT_EQ(game.flights.gone, 1);
    game.host.Run(10'000);
    EXPECT_EQ(game.flights.prefabs.size(), 2u);
}

TEST(FlyingObjects, EachTickSendsOneWaitingBonusDrawnAtRandom) {
    FlyingGame all({.spawnMs = 10'000});
    framework::RandomGenerator::Seed(11);
    for (EFlyingObjectType type : {kMoney, kSpeedUp, kNotes, kSale})
        all.SwitchOn(type);
    for (int flight = 0; flight < 4; ++flight) {
        all.host.Run(10'000);
        const std::vector<EFlyingObjectType> flying = all.flights.Flying();
        ASSERT_FALSE(flying.empty());
        ASSERT_TRUE(all.flights.Tap(flying.back()));
        FlyingObjectComponentSystem::StartReappear(all.Component()); // the window closes, declined
    }
    std::vector<std::string> prefabs = all.flights.prefabs;
    std::sort(prefabs.begin(), prefabs.end());
    EXPECT_THAT(prefabs, ElementsAre("Prefab_1", "Prefab_2", "Prefab_3", "Prefab_4"));
    EXPECT_TRUE(all.Component().tempFlyingObjects.empty());
    EXPECT_FALSE(all.Reappearing());
}

TEST(FlyingObjects, TheActivationStepSwitchesOnEveryBonusWhoseRowTheProducerReaches) {
    // As shipped, the rows of FreeMoney, SpeedUp, the note and the sale collection ask for producer 4 at
    // level 10, producer 6 at level 1, producer 8 at level 1 and producer 9 at level 10.
    struct Case {
        int32_t id, level;
        std::vector<EFlyingObjectType> on;
    };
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
        ASSERT_TRUE(game.flights.Tap(c.type)) << c.what;
        game.Bonus(c.type).firstTimeFreeAction = c.firstFreeUsed;
        const double before = economy::NumericHelper::GetMoney();
        if (c.claim == Claim::Plain)
            game.ClaimPlain(c.type);
        else
            game.ClaimAfterAd(c.type);
        EXPECT_EQ(economy::NumericHelper::GetMoney() - before, c.money) << c.what;
        EXPECT_EQ(game.Running(c.type), c.runs > 0) << c.what;
        EXPECT_EQ(game.Left(c.type), c.runs) << c.what;
        EXPECT_EQ(Recorded<FlyingObjectActionStartEvent>().size(), c.runs > 0 ? 1u : 0u) << c.what;
        EXPECT_EQ(game.Today(c.type), c.today) << c.what;
        EXPECT_TRUE(game.Bonus(c.type).firstTimeFreeAction) << c.what;
        EXPECT_EQ(game.InPool(c.type), c.backInPool) << c.what;
    }
}

TEST(FlyingObjects, TheAdButtonPaysOnceTheAdHasPlayedAndTheFirstClaimHasNoAdButton) {
    FlyingGame game;
    game.host.Run(1'000); // the bundle loads its ads
    game.SwitchOn(kMoney);
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.flights.Tap(kMoney));
    FlyingObject& bonus = game.Bonus(kMoney);
    // The window's rule: the plain button while the first claim is free or rewarded ads are removed.
    EXPECT_FALSE(bonus.firstTimeFreeAction || !AdComponentSystem::IsRewardAdEnable(game.host.Ads()))
        << "a first claim with rewarded ads on would show the ad button";
    bonus.firstTimeFreeAction = true;

    const framework::EntityRef<FlyingObject> paid(bonus);
    const double before = economy::NumericHelper::GetMoney();
    EXPECT_FALSE(AdViewComponentSystem::ShowRewarded(game.host.AdView(), bonus.adRewardEvent, [paid] {
        if (FlyingObject* live = paid.Get()) FlyingObjectSystem::ClaimMoneyAdReward(*live);
    }));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), before) << "nothing before the ad's reward";
    game.host.Run(6'000);
    EXPECT_EQ(economy::NumericHelper::GetMoney(), before + kIncome * 120);
    EXPECT_TRUE(game.InPool(kMoney));
}

TEST(FlyingObjects, DurationsRunTheirWholeSecondsOnly) {
    struct Case {
        float rewardDuration;
        int64_t runs; // 0: nothing starts
    };
    const Case cases[] = {{90.7f, 90'000}, {90.0f, 90'000}, {1.99f, 1'000}, {0.9f, 0}};
    for (const Case& c : cases) {
        FlyingGame game({.speedUpDuration = c.rewardDuration});
        game.SwitchOn(kSpeedUp);
        game.Bonus(kSpeedUp).firstTimeFreeAction = true;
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
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.flights.Tap(kSpeedUp));
    game.ClaimAfterAd(kSpeedUp);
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
    const double idle = economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
        economy::NumericalCalculationComponent::Required());

    game.Bonus(kSpeedUp).firstTimeFreeAction = true;
    FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSpeedUp));
    DescribeFlyingObjects(scene, terms);
    EXPECT_TRUE(terms.flyingSpeedUp.running);
    EXPECT_EQ(terms.flyingSpeedUp.value, 1.5f);
    // Through the world's description of the scene: production speed times (1.5 + 1).
    EXPECT_NEAR(economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
                    economy::NumericalCalculationComponent::Required()),
                idle * 2.5, 1e-6)
        << "the speed is a float";
    EXPECT_EQ(economy::NumericalCalculationComponentProducerSystem::GetItemSpeedMul(
                  economy::NumericalCalculationComponent::Required(), production::WorldIncome::DescribeScene(scene)),
              2.0f);

    game.host.Run(90'000);
    EXPECT_DOUBLE_EQ(economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
                         economy::NumericalCalculationComponent::Required()),
                     idle);
}

// -- The extension and the daily hold-back ----------------------------------------------------------------

TEST(FlyingObjects, AnEndedBonusOffersOneExtensionAndReturnsToThePoolOnlyAfterIt) {
    FlyingGame game;
    game.SwitchOn(kNotes);
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.flights.Tap(kNotes));
    game.Bonus(kNotes).firstTimeFreeAction = true;
    game.ClaimAfterAd(kNotes);
    game.host.Run(10'000);
    ASSERT_EQ(Recorded<FlyingObjectActionStopEvent>().size(), 1u);
    EXPECT_FALSE(game.Bonus(kNotes).alreadyExtendTime) << "the extension window opens";
    EXPECT_FALSE(game.InPool(kNotes)) << "the extension window decides";

    FlyingObjectSystem::ClaimExtendAdReward(game.Bonus(kNotes));
    EXPECT_TRUE(game.Bonus(kNotes).alreadyExtendTime);
    EXPECT_EQ(game.Left(kNotes), 5'000);
    EXPECT_EQ(Recorded<FlyingObjectActionStartEvent>().size(), 2u);
    game.host.Run(5'000);
    EXPECT_EQ(Recorded<FlyingObjectActionStopEvent>().size(), 2u);
    EXPECT_TRUE(game.InPool(kNotes)) << "extended once, it comes back by itself";
    EXPECT_TRUE(game.Reappearing());

    // Later ends return it straight away: the extension is never offered again.
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.flights.Tap(kNotes));
    game.ClaimAfterAd(kNotes);
    EXPECT_FALSE(game.InPool(kNotes));
    game.host.Run(10'000);
    EXPECT_TRUE(game.InPool(kNotes));
    EXPECT_TRUE(game.Bonus(kNotes).alreadyExtendTime);
}

TEST(FlyingObjects, WithRewardedAdsRemovedPlainClaimsHoldTheBonusBackAtTheDailyLimit) {
    struct Step {
        int32_t today;
        bool inPool;
    };
    // A limit of 3: the first claim is free, the next ones count; the third counted claim still pays.
    const Step steps[] = {{0, true}, {1, true}, {2, true}, {3, false}};
    FlyingGame game({.dailyLimit = 3});
    AdComponentSystem::RemoveRewardAd(game.host.Ads());
    game.SwitchOn(kMoney);
    for (const Step& step : steps) {
        game.host.Run(kSpawnMs);
        ASSERT_TRUE(game.flights.Tap(kMoney)) << step.today;
        const double before = economy::NumericHelper::GetMoney();
        game.ClaimPlain(kMoney);
        EXPECT_EQ(economy::NumericHelper::GetMoney() - before, kIncome * 30);
        EXPECT_EQ(game.Today(kMoney), step.today);
        EXPECT_EQ(game.InPool(kMoney), step.inPool) << step.today;
    }
    EXPECT_FALSE(game.Reappearing());

    // A timed bonus extended once and ended at the limit is held back too.
    game.SwitchOn(kSale);
    FlyingObject& sale = game.Bonus(kSale);
    sale.alreadyExtendTime = true;
    sale.firstTimeFreeAction = true;
    sale.dailyTimes->times = 2;
    FlyingObjectComponentSystem::RemoveTemp(game.Component(), sale);
    game.ClaimPlain(kSale);
    game.host.Run(10'000);
    EXPECT_EQ(game.Today(kSale), 3);
    EXPECT_FALSE(game.InPool(kSale));

    // The new day brings every switched-on bonus back, with the next flight.
    game.NewDay();
    EXPECT_EQ(game.Today(kMoney), 0);
    EXPECT_TRUE(game.InPool(kMoney));
    EXPECT_TRUE(game.InPool(kSale));
    EXPECT_FALSE(game.InPool(kSpeedUp)) << "still switched off";
    EXPECT_TRUE(game.Reappearing());
}

// -- Automatic collection -----------------------------------------------------------------------------------

TEST(FlyingObjects, TheSaleCollectionTicksEverySecondOnlyWhileTheMainWindowIsOpen) {
    struct Case {
        int64_t openMs; // the main window is open for the first openMs of the bonus
        int sales;
    };
    const Case cases[] = {{10'000, 10}, {4'000, 4}, {0, 0}};
    for (const Case& c : cases) {
        FlyingGame game;
        game.SwitchOn(kSale);
        game.Bonus(kSale).firstTimeFreeAction = true;
        if (c.openMs > 0) game.windows.Open(economy::WindowType::UIMain);
        FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSale));
        game.host.Run(c.openMs);
        if (c.openMs > 0) game.windows.Close(economy::WindowType::UIMain);
        game.host.Run(30'000 - c.openMs);
        EXPECT_EQ(game.flights.sales, c.sales) << c.openMs << " ms, the last tick included";
    }
}

// The note views of the conveyor: every note has one, and a tap collects it.
class TappedNotes final : public production::NoteViewPort {
public:
    [[nodiscard]] bool HasView(const economy::Item&) const override { return true; }
    async::Task<> Tap(economy::Item& note) override {
        ++taps;
        if (production::World* world = production::WorldSystem::FindWorldOf(note))
            production::WorldSystem::RemoveRareItem(*world, note);
        note.Dispose();
        co_return;
    }
    int taps = 0;
};

TEST(FlyingObjects, TheNoteCollectionTapsEveryNoteOfTheCurrentWorldEachSecondItRuns) {
    FlyingGame game;
    auto installed = std::make_unique<TappedNotes>();
    TappedNotes& notes = *installed;
    auto replaced = production::NoteViews::Install(std::move(installed));
    production::World& world = game.host.production.WorldOf(1);
    const auto addNote = [&] { production::WorldSystem::AddRareItem(world, world.AddChild<economy::Item>(1)); };

    addNote();
    addNote();
    game.SwitchOn(kNotes);
    game.Bonus(kNotes).firstTimeFreeAction = true;
    FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kNotes));
    game.host.Run(1'000);
    EXPECT_EQ(notes.taps, 2);
    addNote();
    game.host.Run(1'000);
    EXPECT_EQ(notes.taps, 3);
    game.host.Run(8'000);
    addNote();
    game.host.Run(5'000);
    EXPECT_EQ(notes.taps, 3) << "the bonus has ended";
    production::NoteViews::Install(std::move(replaced));
}

// -- Save and load ------------------------------------------------------------------------------------------

TEST(FlyingObjects, ABonusIsWrittenInItsMemberOrderWithItsChildrenInPlace) {
    FlyingGame game;
    FlyingObject& bonus = game.Bonus(kSpeedUp);
    bonus.firstTimeFreeAction = true;
    const std::string id = testsupport::RecordHex(*bonus.GetComponent<economy::ConfigIdComponent>());
    const std::string feature = testsupport::RecordHex(*bonus.featureComponent);
    const std::string timer = testsupport::RecordHex(*bonus.actionTimer);
    const std::string daily = testsupport::RecordHex(*bonus.dailyTimes);
    // componentsDB (the configuration id, tag 1010), the switch in place, childrenDB (switch 1006, timer
    // 1011, daily times 1005), Id, the timer in place, alreadyExtendTime, firstTimeFreeAction, the daily
    // times in place.
    EXPECT_EQ(testsupport::RecordHex(bonus),
              "08 01 00 00 00 FA F2 03 " + id + " " + feature + " 03 00 00 00 FA EE 03 " + feature + " FA F3 03 " +
                  timer + " FA ED 03 " + daily + " " + testing::Le(bonus.Id()) + " " + timer + " 00 01 " + daily);
    // The component: componentsDB (its index, tag 1004), then childrenDB with the four bonuses (tag 7004)
    // and nothing else: the reappear timer is not saved.
    const std::string dict =
        testsupport::RecordHex(*game.Component().GetComponent<economy::ConfigIdChildDictComponent>());
    EXPECT_THAT(testsupport::RecordHex(game.Component()),
                ::testing::StartsWith("03 01 00 00 00 FA EC 03 " + dict + " 04 00 00 00 FA 5C 1B"));
}

TEST(FlyingObjects, ALoadResumesARunningBonusFromItsSavedTimeAndPutsTheOthersBackInThePool) {
    FlyingGame game({.dailyLimit = 2});
    for (EFlyingObjectType type : {kMoney, kSpeedUp, kNotes})
        game.SwitchOn(type);
    // The money bonus is held back at the daily limit, the speed-up runs with 50 s left.
    AdComponentSystem::RemoveRewardAd(game.host.Ads());
    for (int claim = 0; claim < 3; ++claim) {
        game.Tapped(kMoney);
        game.ClaimPlain(kMoney);
    }
    ASSERT_FALSE(game.InPool(kMoney));
    game.Tapped(kSpeedUp);
    game.Bonus(kSpeedUp).firstTimeFreeAction = true;
    game.Bonus(kSpeedUp).alreadyExtendTime = true;
    FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSpeedUp));
    game.host.Run(40'000);
    ASSERT_EQ(game.Left(kSpeedUp), 50'000);
    FlyingGame::Clear();

    FlyingObjectComponent& loaded = game.host.production.feature.RoundTrip<FlyingObjectComponent>();
    const FlyingObject& money = *FlyingObjectComponentSystem::GetChild(loaded, kMoney);
    EXPECT_TRUE(money.firstTimeFreeAction);
    EXPECT_EQ(money.dailyTimes->times, 2);
    EXPECT_EQ(money.dailyTimes->maxTimes, 2);
    EXPECT_EQ(money.adRewardEvent,
              economy::LoadedTables().Get<config::TbAdEventConfig>()->FlyingObjectFreeMoneyAdReward);
    EXPECT_THAT(loaded.tempFlyingObjects, ElementsAre(1, 3)) << "held back no more; the running one stays out";
    EXPECT_FALSE(FlyingObjectSystem::IsActivate(*FlyingObjectComponentSystem::GetChild(loaded, kSale)));
    const FlyingObject& speedUp = *FlyingObjectComponentSystem::GetChild(loaded, kSpeedUp);
    EXPECT_TRUE(speedUp.alreadyExtendTime);
    EXPECT_TRUE(FlyingObjectSystem::IsRunning(speedUp));
    ASSERT_EQ(Recorded<FlyingObjectActionStartEvent>().size(), 1u);
    EXPECT_EQ(Recorded<FlyingObjectActionStartEvent>()[0].data.Get(), &speedUp);
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*loaded.reappearTimer));

    // Time while the game was closed does not count: the countdown goes on from its 50 s.
    game.host.Run(49'750);
    EXPECT_TRUE(FlyingObjectSystem::IsRunning(speedUp));
    game.host.Run(250);
    EXPECT_FALSE(FlyingObjectSystem::IsRunning(speedUp));
    EXPECT_THAT(loaded.tempFlyingObjects, ::testing::Contains(2)) << "extended once, it comes back";
}

} // namespace
} // namespace offers
