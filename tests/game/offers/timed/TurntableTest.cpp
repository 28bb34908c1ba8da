/*
 * Follows the turntable from its unlock through a day's spins to the grant and the save. A spin
 * picks an entry of the lucky wheel, counts toward the day's five and leaves a reward that Grant
 * then pays; whether it is free or needs an ad depends on the day's free spins and on the ad
 * removals. TurntableGame wraps a host with a working producer and clears the recorded events.
 * Tests supply their own wheels or seed the shared random generator where the landing entry
 * matters.
 */
#include "game/offers/timed/Turntable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "tests/game/offers/timed/TimedGame.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/RecordedEvents.h"

namespace offers {
namespace {

using config::TurntableRewardType;
using ::testing::ElementsAre;
using testing::kAnyProducer;
using testing::kIncome;
using testsupport::Recorded;

constexpr int32_t kFeatureId = 22; // TbTurntableConfig.FeatureId as shipped

// Only type, count and weight are set. The other fields, such as the reward's Id, keep their
// defaults, so a test that compares ids needs the shipped wheel.
config::DocTurntableRewardProbability Entry(TurntableRewardType type, float count, int32_t weight) {
    config::DocTurntableRewardProbability entry;
    entry.Reward.Type = type;
    entry.Reward.Count = count;
    entry.Weight = weight;
    return entry;
}

/// The shipped tables with the lucky wheel (row 1) made of `lucky`.
testsupport::FeatureConfig Wheel(std::vector<config::DocTurntableRewardProbability> lucky) {
    // A turntable also holds a redouble wheel with row 2, so the table gets a one-entry row for it
    // beside the wheel under test.
    config::DocTurntable wheel;
    wheel.Id = 1;
    wheel.Rewards.assign(lucky.begin(), lucky.end());
    config::DocTurntable redouble;
    redouble.Id = 2;
    redouble.Rewards = {Entry(TurntableRewardType::Redouble, 2, 1)};
    testsupport::FeatureConfig config;
    config.Rows<config::TbTurntableReward>({wheel, redouble});
    return config;
}

using TurntableRecords =
    testsupport::RecordsOf<TurntableUnlockEvent, TurntableResetDailyTimesEvent, TurntableRefreshDailyFreeTimesEvent>;

/// A new game that earns 3 a second; the turntable as the save check makes it.
class TurntableGame {
public:
    // With newGame false the host is built but no game is started, so a test can load a save into
    // it. The records are cleared last, which keeps events from the setup out of the counts.
    explicit TurntableGame(const testsupport::FeatureConfig& config = {}, bool newGame = true)
        : host(config, TurntableRecords::Classes()) {
        if (newGame) {
            host.NewGame();
            testing::WorkFirstProducer(host);
        }
        TurntableRecords::Clear();
    }

    // Looked up at each call, so it gives the present component even after a load has replaced it.
    // The scene must have one when this is called.
    [[nodiscard]] TurntableComponent& Turntable() const { return *host.Scene().GetComponent<TurntableComponent>(); }
    [[nodiscard]] LuckyTurntable& Lucky() const { return *TurntableComponentSystem::GetLuckyTurntable(Turntable()); }
    [[nodiscard]] std::optional<size_t> Spin() const { return LuckyTurntableSystem::Spin(Lucky()); }
    // Publishes the midnight event itself, so a day changes at once without moving the clock.
    void NewDay() const {
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::DailyMidnightCycleEvent{});
    }
    /// The store grants an ad removal.
    template <class Item> void Grant() const {
        // The removals are added on first use and found again later, so a second grant in the same
        // game reaches the same items.
        auto& removals = host.Scene().AddOrGetComponent<testsupport::Holder>().AddOrGetComponent<RemoveAdComponent>();
        RemoveAdItemSystem::Purchase(*removals.GetComponent<Item>());
    }

    testsupport::TimedOffersHost host;
};

// -- Unlock -------------------------------------------------------------------------------------------------

TEST(Turntable, ANewTurntableIsLockedWithItsWheelsAndTheDaysFreeSpin) {
    TurntableGame game;
    const TurntableComponent& turntable = game.Turntable();
    EXPECT_FALSE(turntable.hasUnlock);
    EXPECT_EQ(turntable.dailyTimes, 0);
    EXPECT_EQ(turntable.dailyFreeTimes, 1);
    EXPECT_EQ(game.Lucky().configId, 1);
    EXPECT_EQ(turntable.GetComponent<RedoubleTurntable>()->configId, 2);
    EXPECT_EQ(turntable.GetComponent<economy::WrapFeatureComponent>()->configId, kFeatureId);
    EXPECT_TRUE(TurntableComponentSystem::HasTimes(turntable));
}

TEST(Turntable, ItUnlocksOnceWhenItsSwitchTurnsOn) {
    TurntableGame game;
    // A level of 1,000 does not make up for a producer below the one asked for.
    TurntableComponentSystem::Activate(game.Turntable(), 8, kAnyProducer); // row 22 asks for producer 9
    EXPECT_FALSE(game.Turntable().hasUnlock);
    // Producer 9 at level 1 is enough to meet the row.
    TurntableComponentSystem::Activate(game.Turntable(), 9, 1);
    EXPECT_TRUE(game.Turntable().hasUnlock);
    // Neither a second activation nor a direct Unlock does anything once it is unlocked: Unlock
    // returns false, and the single event is the one from the first time.
    TurntableComponentSystem::Activate(game.Turntable(), kAnyProducer, kAnyProducer);
    EXPECT_FALSE(TurntableComponentSystem::Unlock(game.Turntable()));
    EXPECT_EQ(Recorded<TurntableUnlockEvent>().size(), 1u);
}

/// The turntable's switch turns on with the first producer, which every new player gets.
testsupport::FeatureConfig SwitchOnTheFirstProducer() {
    // Only the turntable's row changes; the other features keep the conditions they ship with.
    std::vector<config::DocFeature> features = testsupport::ShippedRows<config::TbFeature>();
    for (config::DocFeature& row : features) {
        if (row.Id != kFeatureId) continue;
        row.ActiveId = 1;
        row.ActiveValue = 1;
    }
    testsupport::FeatureConfig config;
    config.Rows<config::TbFeature>(features);
    return config;
}

TEST(Turntable, ASaveWhoseSwitchWasOnBeforeTheTurntableExistedUnlocksIt) {
    std::vector<uint8_t> bytes;
    {
        // A game saved before there was a turntable, its first producer already working.
        TurntableGame game(SwitchOnTheFirstProducer());
        // Removed before the components are collected, so the save holds no trace of a turntable.
        game.host.Scene().RemoveComponent<TurntableComponent>();
        auto save = framework::Entity::Create<framework::Save>();
        // A component whose tag is 0 has no saved form and is skipped. Only the bytes leave this
        // block, and the first game is gone before the second one is built.
        for (const auto& entry : game.host.Scene().Components())
            if (entry.key->SaveTag() != 0) framework::SaveSystem::AddEntity(*save, *entry.value);
        bytes = framework::BinaryPackHelper::Serialize(framework::SavedClasses(), *save);
    }
    TurntableGame game(SwitchOnTheFirstProducer(), false);
    game.host.production.feature.Load(bytes);
    // Loading alone does not create the turntable, so what follows is the work of the slots run
    // below.
    ASSERT_EQ(game.host.Scene().GetComponent<TurntableComponent>(), nullptr);
    framework::Save& save = *framework::SaveComponentSystem::Get(*game.host.production.feature.saves, 1);
    // Runs each filled top-level slot on the scene. The turntable's slot adds the missing
    // component and, as the first producer already works, finds its switch on and unlocks it.
    framework::EntityEventSystem::Instance()->Slots<framework::TopLevelComponents>().ForEach(
        [&](framework::TopLevelSlot, const framework::EnsureTopLevel* ensure) {
            if (ensure) (*ensure)(game.host.Scene(), save);
        });
    EXPECT_TRUE(game.Turntable().GetComponent<economy::WrapFeatureComponent>()->active);
    EXPECT_TRUE(game.Turntable().hasUnlock);
    EXPECT_EQ(Recorded<TurntableUnlockEvent>().size(), 1u) << "the main screen shows its button";
}

TEST(Turntable, ALoadedTurntableWhoseSwitchIsOnIsNeverLeftLocked) {
    TurntableGame game;
    // Sets the switch without going through Activate, which gives the state to be repaired: switch
    // on, turntable still locked.
    game.Turntable().GetComponent<economy::WrapFeatureComponent>()->active = true;
    TurntableComponent& loaded = game.host.production.feature.RoundTrip<TurntableComponent>();
    EXPECT_TRUE(loaded.hasUnlock);
    EXPECT_EQ(Recorded<TurntableUnlockEvent>().size(), 1u);

    // This time hasUnlock is already true in the save, so the load has nothing to repair and the
    // event count stays at one.
    TurntableComponent& again = game.host.production.feature.RoundTrip<TurntableComponent>();
    EXPECT_TRUE(again.hasUnlock);
    EXPECT_EQ(Recorded<TurntableUnlockEvent>().size(), 1u) << "unlocked once";
}

// -- Spins ----------------------------------------------------------------------------------------------------

TEST(Turntable, TheFirstSpinOfTheDayLandsOnTheFirstEntryWhateverItsWeight) {
    // The counts 1, 2 and 3 tell the entries apart. The first has weight 0, so a weighted draw can
    // never pick it and landing there proves that the day's first spin does not draw.
    TurntableGame game(Wheel({Entry(TurntableRewardType::Diamond, 1, 0), Entry(TurntableRewardType::Diamond, 2, 5),
                              Entry(TurntableRewardType::Diamond, 3, 5)}));
    game.Grant<RemoveRewardAdComponent>(); // every spin free
    framework::RandomGenerator::Seed(3);
    for (int day = 0; day < 3; ++day) {
        EXPECT_EQ(game.Spin(), 0u) << day;
        EXPECT_EQ(game.Lucky().reward->Reward.Count, 1.0f);
        for (int spin = 1; spin < 5; ++spin)
            EXPECT_NE(game.Spin(), 0u) << "weight 0 never comes up again";
        EXPECT_EQ(game.Turntable().dailyTimes, 5);
        // Sets the day's count back to 0, which makes the next spin a first spin again. The loop
        // does this three times, hence three reset events.
        game.NewDay();
        EXPECT_EQ(game.Turntable().dailyTimes, 0);
    }
    EXPECT_EQ(Recorded<TurntableResetDailyTimesEvent>().size(), 3u);
}

TEST(Turntable, SpinsAreFreeUntilTheDaysFreeSpinsAreUsedOrWhileRewardedAdsAreRemoved) {
    // `free` holds, for each of the day's five spins in turn, whether it should need no ad.
    struct Case {
        const char* what;
        void (*removal)(TurntableGame&);
        std::array<bool, 5> free;
    };
    const Case cases[] = {
        {"rewarded ads on", [](TurntableGame&) {}, {true, false, false, false, false}},
        {"rewarded ads removed",
         [](TurntableGame& game) { game.Grant<RemoveRewardAdComponent>(); },
         {true, true, true, true, true}},
        {"all ads removed",
         [](TurntableGame& game) { game.Grant<RemoveAllAdsPermanentlyComponent>(); },
         {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        TurntableGame game;
        c.removal(game);
        game.host.Run(1'000); // the bundle loads its ads
        for (size_t spin = 0; spin < 5; ++spin) {
            EXPECT_TRUE(TurntableComponentSystem::HasTimes(game.Turntable())) << c.what;
            EXPECT_EQ(TurntableComponentSystem::IsFreeSpin(game.Turntable()), c.free[spin])
                << c.what << ", spin " << spin;
            if (c.free[spin]) {
                // The two ways to spin exclude each other: SpinWithAd refuses a free spin, and
                // Spin refuses one that needs an ad. A refused spin is not counted, as the
                // dailyTimes check below shows.
                EXPECT_FALSE(LuckyTurntableSystem::SpinWithAd(game.Lucky(), {})) << c.what << ": a free spin";
                ASSERT_TRUE(game.Spin()) << c.what;
            } else {
                EXPECT_EQ(game.Spin(), std::nullopt) << c.what << ": a spin that needs its ad";
                ASSERT_TRUE(LuckyTurntableSystem::SpinWithAd(game.Lucky(), {})) << c.what;
                // Gives the ad time to play out and pay, since the spin is counted only then.
                game.host.Run(6'000);
            }
            EXPECT_EQ(game.Turntable().dailyTimes, static_cast<int32_t>(spin + 1)) << c.what;
            LuckyTurntableSystem::Grant(game.Lucky());
        }
        // Five spins are the day's limit, also when every one of them is free; a new day opens
        // them again.
        EXPECT_FALSE(TurntableComponentSystem::HasTimes(game.Turntable())) << c.what << ": the button goes";
        EXPECT_EQ(game.Spin(), std::nullopt) << c.what << ": no sixth spin";
        EXPECT_EQ(game.Turntable().dailyTimes, 5) << c.what;
        game.NewDay();
        EXPECT_TRUE(TurntableComponentSystem::HasTimes(game.Turntable())) << c.what;
    }
}

TEST(Turntable, TheAllAdsRemovalMakesEveryRemainingSpinOfTheDayFree) {
    TurntableGame game;
    // Uses the day's one free spin, so that the next would need an ad.
    ASSERT_TRUE(game.Spin());
    EXPECT_FALSE(TurntableComponentSystem::IsFreeSpin(game.Turntable()));
    game.Grant<RemoveAllAdsPermanentlyComponent>();
    // dailyFreeTimes is the day's total, not what is left: with one of five spins made, four more
    // are free.
    EXPECT_EQ(game.Turntable().dailyFreeTimes, 5);
    EXPECT_EQ(Recorded<TurntableRefreshDailyFreeTimesEvent>().size(), 1u);
}

TEST(Turntable, TheInterstitialRemovalLeavesTheFreeSpinsAsTheyWere) {
    TurntableGame other;
    other.Grant<RemoveInterstitialAdComponent>();
    EXPECT_EQ(other.Turntable().dailyFreeTimes, 1);
    EXPECT_TRUE(Recorded<TurntableRefreshDailyFreeTimesEvent>().empty());
}

TEST(Turntable, AnAdSpinCountsOnlyOnceTheAdHasPaid) {
    TurntableGame game;
    testsupport::AdWindowsDriver windows(game.host.Scene());
    game.host.Run(1'000); // the bundle loads its ads
    ASSERT_TRUE(game.Spin());
    // Granting clears the reward of the first spin. Without this the check for an empty reward
    // while the ad is showing would find the old one.
    LuckyTurntableSystem::Grant(game.Lucky());
    std::vector<size_t> landed;
    // The callback gets the position on the wheel, and collecting the positions in a list also
    // shows that it is called once.
    EXPECT_TRUE(LuckyTurntableSystem::SpinWithAd(game.Lucky(), [&](size_t position) { landed.push_back(position); }));
    game.host.Run(1'000);
    EXPECT_TRUE(game.host.bundle.ads->Playback().showing);
    EXPECT_EQ(game.Turntable().dailyTimes, 1);
    // While the ad is on screen nothing has been drawn yet: the count is still that of the free
    // spin and there is no reward.
    EXPECT_FALSE(game.Lucky().reward.has_value());
    game.host.Run(6'000);
    EXPECT_EQ(game.Turntable().dailyTimes, 2);
    ASSERT_EQ(landed.size(), 1u);
    ASSERT_TRUE(game.Lucky().reward.has_value()); // where it landed, until granted
    // The callback's position and the stored reward must name the same entry of the wheel.
    EXPECT_EQ(game.Lucky().reward->Reward.Id, LuckyTurntableSystem::DocData(game.Lucky()).Rewards[landed[0]].Reward.Id);
}

// -- Grants ---------------------------------------------------------------------------------------------------

TEST(Turntable, EachEntryKindGrantsItsAmount) {
    struct Case {
        TurntableRewardType type;
        float count;
        float redouble;
        double returned;
        double money; // added before the wallet rounds
        int32_t gems;
    };
    // Gems are multiplied first and cut to a whole number afterwards: 2.5 at a factor of 2 gives
    // 5, where cutting first would give 4, and 2.5 at a factor of 1 gives 2. Money is income times
    // count times factor, so 3 * 2.5 = 7.5. A Redouble entry returns its whole count, 2 for 2.7,
    // but pays nothing, and None and Prop give 0.
    const Case cases[] = {
        {TurntableRewardType::Money, 2.5f, 1, kIncome * 2.5, kIncome * 2.5, 0},
        {TurntableRewardType::Money, 2.5f, 2, kIncome * 5, kIncome * 5, 0},
        {TurntableRewardType::Diamond, 2.5f, 1, 2, 0, 2},
        {TurntableRewardType::Diamond, 2.5f, 2, 5, 0, 5},
        {TurntableRewardType::Redouble, 2.7f, 1, 2, 0, 0},
        {TurntableRewardType::None, 3, 1, 0, 0, 0},
        {TurntableRewardType::Prop, 3, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TurntableGame game;
        const double money = economy::NumericHelper::GetMoney();
        const int32_t gems = economy::NumericHelper::GetGem();
        EXPECT_EQ(TurntableHelper::AddReward(game.host.Scene(), Entry(c.type, c.count, 1), c.redouble), c.returned);
        // The wallet holds whole amounts, so the expected sum is rounded the same way. By default
        // nearbyint takes a half to the even neighbour: 7.5 becomes 8, but 2.5 becomes 2.
        EXPECT_EQ(economy::NumericHelper::GetMoney(), std::nearbyint(money + c.money));
        EXPECT_EQ(economy::NumericHelper::GetGem(), gems + c.gems);
    }
    TurntableGame game;
    // 7 is cast from outside the known kinds. It raises an error, unlike None and Prop, which
    // quietly give 0.
    EXPECT_THROW(TurntableHelper::AddReward(game.host.Scene(), Entry(static_cast<TurntableRewardType>(7), 1, 1), 1),
                 std::out_of_range);
}

TEST(Turntable, ADaysSpinsOnTheShippedWheelWithAFixedSeed) {
    TurntableGame game;
    game.Grant<RemoveRewardAdComponent>(); // every spin free
    // The list below belongs to this seed: a change in how many random numbers are drawn, or in
    // which order, gives other entries. Only the first spin lands on entry 0 regardless.
    framework::RandomGenerator::Seed(2024);
    struct Spin {
        size_t entry;
        double granted;
        double money;
        int32_t gems;
    };
    // The shipped wheel: money 60, 5 gems, money 300, 20 gems, money 1800, 100 gems (weights 30, 25, 20,
    // 12, 8, 5); money by the current world's 3 a second.
    const Spin spins[] = {{0, 180, 180, 0}, {2, 900, 900, 0}, {3, 20, 0, 20}, {0, 180, 180, 0}, {1, 5, 0, 5}};
    // Money entries count seconds of income, so 60 pays 180 and 300 pays 900, while a gem entry
    // pays its count as it is.
    for (const Spin& spin : spins) {
        const double money = economy::NumericHelper::GetMoney();
        const int32_t gems = economy::NumericHelper::GetGem();
        EXPECT_EQ(game.Spin(), spin.entry);
        // Grant returns what it paid and keeps the same amount in rewardTotalCount, so both are
        // compared with the change in the wallet.
        EXPECT_EQ(LuckyTurntableSystem::Grant(game.Lucky()), spin.granted) << spin.entry;
        EXPECT_EQ(game.Lucky().rewardTotalCount, spin.granted);
        EXPECT_EQ(economy::NumericHelper::GetMoney() - money, spin.money);
        EXPECT_EQ(economy::NumericHelper::GetGem() - gems, spin.gems);
    }
}

TEST(Turntable, TheDrawFollowsTheWeights) {
    // Weights 1, 0 and 3 should give a quarter, none and three quarters of the draws. The entries
    // pay nothing, as only the position matters here.
    TurntableGame game(Wheel({Entry(TurntableRewardType::None, 0, 1), Entry(TurntableRewardType::None, 0, 0),
                              Entry(TurntableRewardType::None, 0, 3)}));
    framework::RandomGenerator::Seed(7);
    std::array<int, 3> counts{};
    // Calls the draw directly, which avoids both the day's limit and the rule for the first spin.
    // In 4,000 draws the expected counts are 1,000 and 3,000 with a standard deviation of about
    // 27, so 100 either way is a wide margin, and the seed makes each run the same.
    for (int draw = 0; draw < 4'000; ++draw)
        ++counts[*TurntableHelper::GetRandomReward(LuckyTurntableSystem::DocData(game.Lucky()))];
    EXPECT_NEAR(counts[0], 1'000, 100);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2], 3'000, 100);
}

TEST(Turntable, AWheelWithNothingToLandOnGivesNothingAndSaysSo) {
    struct Case {
        const char* what;
        std::vector<config::DocTurntableRewardProbability> entries;
        bool firstSpinLands;
    };
    // The two wheels differ only on the day's first spin. It takes the first entry without looking
    // at weights, so the wheel of zero weights still lands once and pays 4 gems, while the empty
    // wheel has nothing to take.
    const Case cases[] = {
        {"no entries", {}, false},
        {"weights of 0", {Entry(TurntableRewardType::Diamond, 4, 0), Entry(TurntableRewardType::Diamond, 4, 0)}, true},
    };
    for (const Case& c : cases) {
        TurntableGame game(Wheel(c.entries));
        // Counted before the draw, so errors already present from building the game are not
        // mistaken for the wheel's own.
        const size_t errors = game.host.production.feature.Errors().size();
        EXPECT_EQ(TurntableHelper::GetRandomReward(LuckyTurntableSystem::DocData(game.Lucky())), std::nullopt)
            << c.what;
        EXPECT_EQ(game.Spin().has_value(), c.firstSpinLands) << c.what;
        // This failed spin leaves the earlier result in place: Grant below still pays the 4 gems
        // of the first one.
        EXPECT_EQ(game.Spin(), std::nullopt) << c.what;
        EXPECT_EQ(game.Turntable().dailyTimes, c.firstSpinLands ? 1 : 0)
            << c.what << ": a spin that lands nowhere is not counted";
        EXPECT_EQ(LuckyTurntableSystem::Grant(game.Lucky()), c.firstSpinLands ? 4 : 0) << c.what;
        // The first Grant used up the reward, so a second finds none and pays 0.
        EXPECT_EQ(LuckyTurntableSystem::Grant(game.Lucky()), 0) << c.what << ": a spin grants once";
        EXPECT_THAT(game.host.production.feature.Errors().size(), ::testing::Gt(errors)) << c.what;
        EXPECT_THAT(game.host.production.feature.Errors().back(), ::testing::HasSubstr("turntable 1")) << c.what;
    }
}

// -- Save -------------------------------------------------------------------------------------------------------

TEST(Turntable, TheTurntableIsWrittenInItsMemberOrderAndItsCountsSurviveALoad) {
    TurntableGame game;
    // Sets hasUnlock to true, so that its byte reads 01 in the record below.
    TurntableComponentSystem::Unlock(game.Turntable());
    game.host.Run(1'000); // the bundle loads its ads
    ASSERT_TRUE(game.Spin());
    // One free spin and one ad spin bring dailyTimes to 2, a number that no other member of the
    // record has. The 6 seconds that follow let the ad pay, without which the count would stay at
    // 1.
    ASSERT_TRUE(LuckyTurntableSystem::SpinWithAd(game.Lucky(), {}));
    game.host.Run(6'000);
    TurntableComponent& turntable = game.Turntable();
    // The nested records are written apart and pasted into the expected text. The wheels' bytes
    // are spelled out below: 04 counts their members, and the row number follows as four bytes,
    // lowest first.
    const std::string feature = testsupport::RecordHex(*turntable.GetComponent<economy::WrapFeatureComponent>());
    const std::string lucky = testsupport::RecordHex(game.Lucky());
    const std::string redouble = testsupport::RecordHex(*turntable.GetComponent<RedoubleTurntable>());
    // componentsDB, configId, childrenDB, Id.
    EXPECT_EQ(lucky,
              std::string("04 ") + testing::kNoSet + " 01 00 00 00 " + testing::kNoSet + " " + testing::Le(int64_t{0}));
    // In the turntable's own record 06 counts the members and 03 00 00 00 the components. Tags
    // follow FA with the low byte first, so C2 0B is 3010 and C1 0B is 3009. FF stands for the
    // null wrapFeatureComponent, and 02 00 00 00 is dailyTimes.
    EXPECT_EQ(redouble,
              std::string("04 ") + testing::kNoSet + " 02 00 00 00 " + testing::kNoSet + " " + testing::Le(int64_t{0}));
    // componentsDB (the switch 1006, the wheels 3010 and 3009), hasUnlock, childrenDB, Id, the empty
    // wrapFeatureComponent, dailyTimes.
    EXPECT_EQ(testsupport::RecordHex(turntable), "06 03 00 00 00 FA EE 03 " + feature + " FA C2 0B " + lucky +
                                                     " FA C1 0B " + redouble + " 01 " + testing::kNoSet + " " +
                                                     testing::Le(int64_t{0}) + " FF 02 00 00 00");

    // Done after the bytes are compared and before the load. The saved record has no
    // dailyFreeTimes, so the load works it out from the ads as they are now and gets 5 instead of
    // 1.
    AdComponentSystem::RemoveRewardAd(game.host.Ads());
    TurntableComponent& loaded = game.host.production.feature.RoundTrip<TurntableComponent>();
    EXPECT_TRUE(loaded.hasUnlock);
    EXPECT_EQ(loaded.dailyTimes, 2);
    EXPECT_EQ(loaded.dailyFreeTimes, 5) << "counted again from the ad state";
    EXPECT_EQ(TurntableComponentSystem::GetLuckyTurntable(loaded)->configId, 1);
    EXPECT_FALSE(TurntableComponentSystem::GetLuckyTurntable(loaded)->reward) << "the last spin is not saved";
}

} // namespace
} // namespace offers
