/*
 * Tests a timed buff that works on up to three drawn producers of one world. Choosing draws the
 * producers, a claim starts the action timer, and its end either leaves room for the one extension
 * or starts the cool-down that leads to the next offer. A claim can be free, paid by an ad or
 * taken from the daily count. Choosing has to come before claiming, since a claim without drawn
 * producers is refused. The tests make progress by acknowledging producers from a fixed table, run
 * frames to pass time, and read the timers, flags and recorded events.
 */
#include "game/offers/sidebar/SideBarSelectiveFeature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/RandomGenerator.h"
#include "tests/game/offers/sidebar/SideBarHost.h"
#include "tests/support/RecordedEvents.h"

namespace offers {
namespace {

using config::ESideBarSelectiveFeatureType;
using testing::OfferConfig;
using testing::SideBarHost;
using testsupport::Recorded;

constexpr int64_t kFirstFreeMs = 30'000; // FeatureFirstFreeTime of the test tuning
constexpr int64_t kRewardMs = 300'000;   // RewardDuration as shipped
constexpr int64_t kExtendMs = 120'000;
constexpr int64_t kCoolDownMs = 600'000;

// World 1's producers as shipped, by line: {1, 2} {3, 4} {5, 6, 7} {8, 9, 10}.
struct Station {
    int32_t line;
    int32_t producer;
};
constexpr Station kStations[] = {{1, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 6}, {3, 7}, {4, 8}, {4, 9}, {4, 10}};

// Records hold entity handles: they are emptied when a test starts and again before its entities go.
using Records =
    testsupport::RecordsOf<SideBarSelectiveFeatureFeatureActivateEvent, SideBarSelectiveFeatureStartReappearEvent,
                           SideBarSelectiveFeatureReappearFinishEvent, SideBarSelectiveFeatureActionStartEvent,
                           SideBarSelectiveFeatureActionStopEvent>;

// Several features send the same event types, two of them in world 1 alone, so the events are
// filtered by the address of the feature. A handle whose entity is gone gives null and is not
// counted.
template <class Event> size_t CountFor(const SideBarSelectiveFeature& feature) {
    size_t count = 0;
    for (const Event& event : Recorded<Event>())
        if (event.data.Get() == &feature) ++count;
    return count;
}

using Chosen = std::set<std::pair<int32_t, int32_t>>; // (line, producer)

// A set swallows duplicates, so comparing its size with the length of the feature's list shows
// whether a draw took a producer twice. The world is checked here because the pairs leave it out.
Chosen ChosenOf(const SideBarSelectiveFeature& feature) {
    Chosen chosen;
    for (const auto& info : feature.selectedProducerInfos) {
        EXPECT_EQ(info->worldConfigId, 1);
        // In these records ParentConfigId is the production line and selfConfigId the producer.
        chosen.insert({info->ParentConfigId, info->selfConfigId});
    }
    return chosen;
}
bool Running(const SideBarSelectiveFeature& feature) {
    return feature.actionTimer->hasTimer;
}
bool CoolingDown(const SideBarSelectiveFeature& feature) {
    return economy::WrapRepeatedTimerSystem::HasTimer(*feature.reappearTimer.Get());
}

class SelectiveFeatures : public ::testing::Test {
protected:
    explicit SelectiveFeatures(const OfferConfig& config = {}) : host(config, Records::Classes()) {
        // The host is already built here, so the draws of a test start from the same state however
        // many random numbers its construction used.
        framework::RandomGenerator::Seed(7);
        host.Run(1000); // a rewarded ad loads
    }

    [[nodiscard]] const production::World& World() const { return host.WorldOf(1); }
    [[nodiscard]] SideBarSelectiveFeature&
    Feature(ESideBarSelectiveFeatureType type = ESideBarSelectiveFeatureType::DoubleIncome) const {
        // Looked up on each call instead of being kept, so the same helper finds the loaded
        // feature after a round trip.
        return *SidebarSelectiveFeatureComponentSystem::GetChild(
            *World().GetComponent<SideBarSelectiveFeatureComponent>(), type);
    }
    void AcknowledgeFirst(size_t count) const {
        // The count must stay within the ten entries of kStations. Calling again with a larger
        // count sets the earlier flags once more and adds the rest, so progress can grow during a
        // test.
        for (size_t i = 0; i < count; ++i)
            SideBarHost::Acknowledge(World(), kStations[i].line, kStations[i].producer);
    }
    [[nodiscard]] production::Producer& ProducerAt(const Station& station) const {
        return SideBarHost::ProducerOf(SideBarHost::LineOf(World(), station.line), station.producer);
    }
    void NewDay() const {
        // Publishing the event directly runs no frame, so the timers keep their exact rest across
        // the new day.
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::DailyMidnightCycleEvent{});
    }
    /// The offer window opens and the first claim is taken.
    void ChooseAndClaim(SideBarSelectiveFeature& feature) const {
        SideBarSelectiveFeatureSystem::ChooseItems(feature);
        // The free claim sets firstTimeFreeAction, so a later call takes the ad reward, which
        // lasts longer and leaves the daily count alone. A failed assertion leaves this helper but
        // not the test that called it.
        ASSERT_TRUE(feature.firstTimeFreeAction ? SideBarSelectiveFeatureSystem::ClaimAdReward(feature)
                                                : SideBarSelectiveFeatureSystem::ClaimGetReward(feature));
    }

    Records records;
    SideBarHost host;
};

TEST(SelectiveFeatureChoice, ThreeDistinctAcknowledgedProducersAreDrawnOrAsManyAsThereAreAndNoneRefusesTheClaim) {
    struct Case {
        size_t acknowledged;
        bool lockFirstLine;
        size_t chosen;
        bool canChoose;
    };
    const Case cases[] = {{0, false, 0, false}, {1, false, 1, false}, {2, false, 2, false}, {3, false, 3, true},
                          {5, false, 3, true},  {10, false, 3, true}, {3, true, 1, false}};
    for (const Case& c : cases) {
        const Records records;
        SideBarHost fresh({}, Records::Classes());
        framework::RandomGenerator::Seed(c.acknowledged);
        const production::World& world = fresh.WorldOf(1);
        Chosen allowed;
        for (size_t i = 0; i < c.acknowledged; ++i) {
            SideBarHost::Acknowledge(world, kStations[i].line, kStations[i].producer);
            // Mirrors the rule under test: an acknowledged producer counts only while its line is
            // unlocked.
            if (!c.lockFirstLine || kStations[i].line != 1) allowed.insert({kStations[i].line, kStations[i].producer});
        }
        // This has to follow the loop, because Acknowledge unlocks the line of the producer it
        // handles.
        if (c.lockFirstLine)
            SideBarHost::LineOf(world, 1).GetComponent<economy::WrapUnlockComponent>()->isUnlock = false;
        SideBarSelectiveFeature& feature = *SidebarSelectiveFeatureComponentSystem::GetChild(
            *world.GetComponent<SideBarSelectiveFeatureComponent>(), ESideBarSelectiveFeatureType::DoubleIncome);

        EXPECT_EQ(SideBarSelectiveFeatureSystem::CanChooseItems(feature), c.canChoose) << c.acknowledged;
        for (int draw = 0; draw < 20; ++draw) {
            // While the flag is set, ChooseItems keeps the producers it has. Clearing it makes
            // each of the twenty rounds a real draw.
            feature.hasChoseItems = false;
            SideBarSelectiveFeatureSystem::ChooseItems(feature);
            ASSERT_EQ(feature.selectedProducerInfos.size(), c.chosen) << c.acknowledged;
            const Chosen chosen = ChosenOf(feature);
            EXPECT_EQ(chosen.size(), c.chosen) << c.acknowledged << ": distinct";
            for (const auto& station : chosen)
                EXPECT_TRUE(allowed.contains(station)) << c.acknowledged << ": " << station.second;
        }
        EXPECT_EQ(feature.hasChoseItems, c.chosen > 0) << c.acknowledged;
        EXPECT_EQ(SideBarSelectiveFeatureSystem::ClaimGetReward(feature), c.chosen > 0) << c.acknowledged;
        EXPECT_EQ(Running(feature), c.chosen > 0) << c.acknowledged;
        // An ad needs frames to play and this test runs none, so true here means that the claim
        // was accepted, not that it has been paid out.
        EXPECT_EQ(SideBarSelectiveFeatureSystem::ClaimWithAd(feature), c.chosen > 0) << c.acknowledged;
    }
}

TEST_F(SelectiveFeatures, TheSameOfferKeepsItsProducersAndTheNextOfferDrawsThemAnew) {
    AcknowledgeFirst(10);
    SideBarSelectiveFeature& feature = Feature();
    feature.featureComponent->active = true;
    SideBarSelectiveFeatureSystem::ChooseItems(feature);
    const Chosen first = ChosenOf(feature);
    // The flag from the first draw is still set, so five more calls leave the producers as they
    // are.
    for (int i = 0; i < 5; ++i) {
        SideBarSelectiveFeatureSystem::ChooseItems(feature);
        EXPECT_EQ(ChosenOf(feature), first);
    }
    // Ends the offer without a claim: the producers are forgotten, the flag is cleared and the
    // cool-down begins.
    SideBarSelectiveFeatureSystem::StartNewOne(feature);
    EXPECT_TRUE(feature.selectedProducerInfos.empty());
    EXPECT_FALSE(feature.hasChoseItems);
    EXPECT_TRUE(CoolingDown(feature));

    std::set<Chosen> offers;
    // Three out of ten producers allow 120 different sets, so ten equal results would mean that
    // nothing is drawn again. The fixed seed keeps the outcome the same from run to run. Choosing
    // works here although StartNewOne has left a cool-down running.
    for (int i = 0; i < 10; ++i) {
        SideBarSelectiveFeatureSystem::ChooseItems(feature);
        offers.insert(ChosenOf(feature));
        SideBarSelectiveFeatureSystem::StartNewOne(feature);
    }
    EXPECT_GT(offers.size(), 1u) << "each offer draws anew";
}

TEST_F(SelectiveFeatures, TheFirstClaimLastsTheFirstFreeTimeWithoutADailyCountAndLaterClaimsTheirRewardDuration) {
    AcknowledgeFirst(3);
    SideBarSelectiveFeature& feature = Feature();
    ChooseAndClaim(feature);
    // The free claim takes its 30 s from the common tuning instead of the 300 s of the feature's
    // own row.
    EXPECT_EQ(feature.actionTimer->restTime, kFirstFreeMs);
    EXPECT_TRUE(feature.firstTimeFreeAction);
    EXPECT_EQ(feature.dailyTimes->times, 0);
    host.Run(kFirstFreeMs, 1000);
    EXPECT_FALSE(Running(feature));

    // The free claim is taken once; a second one is refused and starts nothing.
    struct Case {
        bool (*claim)(SideBarSelectiveFeature&);
        bool claimed;
        int32_t timesAfter;
    };
    // All three claims follow a free one that was already taken. The second free claim is refused,
    // the ad reward lasts the full 300 s without touching the daily count, and the plain claim is
    // the one that raises it to 1.
    const Case cases[] = {{&SideBarSelectiveFeatureSystem::ClaimGetReward, false, 0},
                          {&SideBarSelectiveFeatureSystem::ClaimAdReward, true, 0},
                          {&SideBarSelectiveFeatureSystem::ClaimReward, true, 1}};
    for (const Case& c : cases) {
        SideBarSelectiveFeatureSystem::ChooseItems(feature);
        EXPECT_EQ(c.claim(feature), c.claimed);
        // The earlier buff has run out, so a refused claim leaves the rest at 0.
        EXPECT_EQ(feature.actionTimer->restTime, c.claimed ? kRewardMs : 0);
        EXPECT_EQ(feature.dailyTimes->times, c.timesAfter);
        // Running the buff out makes the next claim start from an empty timer, so its rest shows
        // the length of that claim alone.
        host.Run(kRewardMs, 1000);
    }
}

// The windows close on the completion: it runs once the grant happened, after the ad or at once without one.
TEST(SelectiveFeatureClaims, TheAdClaimsCompleteOnceGrantedAndReportTheFeaturesTypeOnlyAfterAnAd) {
    struct Case {
        const char* name;
        ESideBarSelectiveFeatureType type;
        bool adsOn;
        bool extend;
        size_t acknowledged;
        bool claimed;
        std::vector<std::string> events; // what the analytics hear once the ad played
    };
    // The number at the end of an expected event is the type of the feature: 1 for DoubleIncome
    // and 2 for ReduceTimes. The cases use both, so a fixed number would be noticed.
    const Case cases[] = {
        {"use by ad",
         ESideBarSelectiveFeatureType::DoubleIncome,
         true,
         false,
         3,
         true,
         {"TrackDesignEvent G_side_bar_selective_ad:1"}},
        {"extension by ad",
         ESideBarSelectiveFeatureType::ReduceTimes,
         true,
         true,
         3,
         true,
         {"TrackDesignEvent G_side_bar_selective_extend_ad:2"}},
        {"use without ads", ESideBarSelectiveFeatureType::DoubleIncome, false, false, 3, true, {}},
        {"extension without ads", ESideBarSelectiveFeatureType::DoubleIncome, false, true, 3, true, {}},
        {"no producers to choose", ESideBarSelectiveFeatureType::DoubleIncome, true, false, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Records records;
        SideBarHost fresh({}, Records::Classes());
        // Gives a rewarded ad the time to load before the claim asks for one, as the fixture does
        // for the other tests.
        fresh.Run(1000);
        if (!c.adsOn) fresh.RemoveRewardAds();
        const production::World& world = fresh.WorldOf(1);
        for (size_t i = 0; i < c.acknowledged; ++i)
            SideBarHost::Acknowledge(world, kStations[i].line, kStations[i].producer);
        SideBarSelectiveFeature& feature = *SidebarSelectiveFeatureComponentSystem::GetChild(
            *world.GetComponent<SideBarSelectiveFeatureComponent>(), c.type);
        // Puts the feature past its free first claim, so that the claims paid by an ad or by the
        // daily count are what is tested.
        feature.firstTimeFreeAction = true;
        // Without acknowledged producers this draws nothing, and that is why the claim of the last
        // case is refused.
        SideBarSelectiveFeatureSystem::ChooseItems(feature);
        // Created after the setup, so it hears just what the claim and the ad cause.
        testsupport::RecordingPorts ports;
        int completed = 0;
        const auto done = [&completed] { ++completed; };
        EXPECT_EQ(c.extend ? SideBarSelectiveFeatureSystem::ClaimExtendWithAd(feature, done)
                           : SideBarSelectiveFeatureSystem::ClaimWithAd(feature, done),
                  c.claimed);
        EXPECT_EQ(completed, c.claimed && !c.adsOn ? 1 : 0) << "before the ad";
        fresh.WatchAd();
        EXPECT_EQ(completed, c.claimed ? 1 : 0);
        EXPECT_EQ(Running(feature), c.claimed);
        EXPECT_EQ(testing::DesignEventsNamed(ports, "G_side_bar_selective"), c.events);
    }
}

TEST_F(SelectiveFeatures, TheExtensionRestartsTheBuffForTheSameProducersOnceAndTheNextEndCoolsDownAtOnce) {
    AcknowledgeFirst(10);
    SideBarSelectiveFeature& feature = Feature();
    ChooseAndClaim(feature);
    const Chosen claimed = ChosenOf(feature);
    host.Run(kFirstFreeMs, 1000);
    ASSERT_EQ(CountFor<SideBarSelectiveFeatureActionStopEvent>(feature), 1u);
    EXPECT_FALSE(feature.alreadyExtendTime) << "the extension window opens";
    EXPECT_FALSE(CoolingDown(feature));
    // The end of the buff clears this flag but keeps the drawn producers, and the extension below
    // relies on them: it starts again without a new draw.
    EXPECT_FALSE(feature.hasChoseItems);

    EXPECT_TRUE(SideBarSelectiveFeatureSystem::ClaimExtendWithAd(feature));
    host.WatchAd();
    EXPECT_TRUE(Running(feature));
    // Frames go on after the ad has paid, so part of the extension may be used up already. The
    // check allows for less than 2 s of it, a rest above 118 000 ms.
    EXPECT_GT(feature.actionTimer->restTime, kExtendMs - 2000);
    EXPECT_EQ(ChosenOf(feature), claimed);
    // Going through all ten producers shows both sides: the three claimed ones are affected and
    // the other seven are not.
    for (const Station& station : kStations) {
        const bool isChosen = claimed.contains({station.line, station.producer});
        EXPECT_EQ(SideBarSelectiveFeatureSystem::IsTakeEffect(feature, ProducerAt(station)), isChosen)
            << station.producer;
    }
    // The rest is copied into the parameter before the first frame, so its running down does not
    // shorten the run. If it is not a whole number of seconds, the last frame goes slightly past
    // the end.
    host.Run(feature.actionTimer->restTime, 1000);
    EXPECT_EQ(CountFor<SideBarSelectiveFeatureActionStopEvent>(feature), 2u);
    EXPECT_TRUE(CoolingDown(feature));

    host.Run(kCoolDownMs, 1000);
    EXPECT_EQ(CountFor<SideBarSelectiveFeatureReappearFinishEvent>(feature), 1u);
    // The free claim was taken at the start of the test, so this one goes through the ad reward
    // and lasts kRewardMs.
    ChooseAndClaim(feature);
    host.Run(kRewardMs, 1000);
    EXPECT_TRUE(CoolingDown(feature)) << "no second extension";
}

TEST_F(SelectiveFeatures, WithRewardedAdsRemovedTheUsedUpPlainClaimsLeaveTheFeatureWaitingForTheDailyReset) {
    host.RemoveRewardAds();
    AcknowledgeFirst(3);
    SideBarSelectiveFeature& feature = Feature();
    // Both one-time steps are marked as used. With the extension still open, the end of the first
    // buff would leave room for it instead of starting the cool-down expected below.
    feature.firstTimeFreeAction = true;
    feature.alreadyExtendTime = true;
    struct Case {
        bool claimed;
        bool coolDownAfter;
    };
    // RemoveAdCanWatchCount 3.
    const Case cases[] = {{true, true}, {true, true}, {true, false}, {false, false}};
    // Each round chooses, claims, runs the buff out and passes a whole cool-down. The third claim
    // brings the count to its limit, so its end starts no cool-down; in the fourth round producers
    // are drawn but the claim is refused.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SideBarSelectiveFeatureSystem::ChooseItems(feature);
        EXPECT_EQ(SideBarSelectiveFeatureSystem::ClaimWithAd(feature), cases[i].claimed) << i;
        host.Run(kRewardMs, 1000);
        EXPECT_EQ(CoolingDown(feature), cases[i].coolDownAfter) << i;
        host.Run(kCoolDownMs, 1000);
    }
    NewDay();
    EXPECT_EQ(feature.dailyTimes->times, 0);
    // The reset does more than clear the count: it starts the cool-down that was left out when the
    // last buff ended, and so gets the feature out of its waiting.
    EXPECT_TRUE(CoolingDown(feature));
}

TEST_F(SelectiveFeatures, TheBuffCountsOnlyForItsProducersWhileItRuns) {
    AcknowledgeFirst(10);
    struct Case {
        ESideBarSelectiveFeatureType type;
        float value;
    };
    const Case cases[] = {{ESideBarSelectiveFeatureType::DoubleIncome, 2.0f},
                          {ESideBarSelectiveFeatureType::ReduceTimes, 0.5f}};
    for (const Case& c : cases) {
        SideBarSelectiveFeature& feature = Feature(c.type);
        SideBarSelectiveFeatureSystem::ChooseItems(feature);
        const Chosen chosen = ChosenOf(feature);
        // Being drawn is not enough. Until the claim starts the timer, the chosen producers also
        // get the neutral 1.
        for (const Station& station : kStations)
            EXPECT_EQ(SideBarSelectiveFeatureSystem::GetValue(feature, ProducerAt(station)), 1.0f) << "not running";
        ASSERT_TRUE(SideBarSelectiveFeatureSystem::ClaimGetReward(feature));
        for (const Station& station : kStations) {
            const bool isChosen = chosen.contains({station.line, station.producer});
            EXPECT_EQ(SideBarSelectiveFeatureSystem::GetValue(feature, ProducerAt(station)), isChosen ? c.value : 1.0f)
                << station.producer;
        }
        // The addresses are compared, so a stored record has to lead back to the very producer in
        // the world, not just to one with equal ids.
        for (const auto& info : feature.selectedProducerInfos)
            EXPECT_EQ(SideBarSelectiveFeatureSystem::GetProducerFromInfo(feature, *info),
                      &ProducerAt({info->ParentConfigId, info->selfConfigId}));
    }
    const auto gone = framework::Entity::Create<EntityInfo>();
    gone->worldConfigId = 1;
    gone->ParentConfigId = 1;
    gone->selfConfigId = 99;
    EXPECT_EQ(SideBarSelectiveFeatureSystem::GetProducerFromInfo(Feature(), *gone), nullptr);
}

TEST_F(SelectiveFeatures,
       ProducerProgressSwitchesTheCurrentWorldsFeaturesOnAndTheirFirstCoolDownWaitsForThreeProducers) {
    production::Producer& producer = SideBarHost::Acknowledge(World(), 4, 9);
    AcknowledgeFirst(1);
    // DoubleIncome wants producer 6 at level 5, ReduceTimes producer 9 at level 5.
    FeatureContext::SideBarSelectiveFeatureActivate(host.Scene(), {producer, 9, 5});
    // One event for producer 9 turns on both features, DoubleIncome too, although its switch names
    // producer 6. The switch therefore does not ask for an exact match.
    SideBarSelectiveFeature& feature = Feature();
    EXPECT_TRUE(feature.featureComponent->active);
    EXPECT_TRUE(Feature(ESideBarSelectiveFeatureType::ReduceTimes).featureComponent->active);
    EXPECT_EQ(Recorded<SideBarSelectiveFeatureFeatureActivateEvent>().size(), 2u);
    // World 2 has a feature of its own for the same type, and it stays off because world 1 is the
    // current one.
    EXPECT_FALSE(SidebarSelectiveFeatureComponentSystem::GetChild(
                     *host.WorldOf(2).GetComponent<SideBarSelectiveFeatureComponent>(),
                     ESideBarSelectiveFeatureType::DoubleIncome)
                     ->featureComponent->active);
    // A further level of the same producer finds both features switched on and sends no more
    // events.
    FeatureContext::SideBarSelectiveFeatureActivate(host.Scene(), {producer, 9, 6});
    EXPECT_EQ(Recorded<SideBarSelectiveFeatureFeatureActivateEvent>().size(), 2u);

    ASSERT_TRUE(CoolingDown(feature));
    host.Run(kCoolDownMs, 1000);
    EXPECT_EQ(CountFor<SideBarSelectiveFeatureReappearFinishEvent>(feature), 0u) << "two producers";
    // The first start came with the activation. The second came when the period ended with just
    // producers 1 and 9 acknowledged: instead of finishing, the cool-down began again.
    EXPECT_EQ(CountFor<SideBarSelectiveFeatureStartReappearEvent>(feature), 2u);
    EXPECT_TRUE(CoolingDown(feature));
    // Adds producer 2 to producers 1 and 9. That makes the three needed, so the next end of the
    // period finishes the cool-down.
    AcknowledgeFirst(2);
    host.Run(kCoolDownMs, 1000);
    EXPECT_EQ(CountFor<SideBarSelectiveFeatureReappearFinishEvent>(feature), 1u);
    EXPECT_FALSE(CoolingDown(feature));
}

TEST_F(SelectiveFeatures, TheDailyResetSendsAnAvailableOfferIntoACoolDownAndLetsARunningBuffGoOn) {
    AcknowledgeFirst(3);
    SideBarSelectiveFeature& available = Feature(ESideBarSelectiveFeatureType::DoubleIncome);
    SideBarSelectiveFeature& buffing = Feature(ESideBarSelectiveFeatureType::ReduceTimes);
    // Only ReduceTimes is claimed, so the new day meets one offer that is still open and one buff
    // that is running.
    ChooseAndClaim(buffing);
    NewDay();
    EXPECT_TRUE(CoolingDown(available));
    // The cool-down and the buff have timers of their own, so both can run at the same time.
    EXPECT_TRUE(CoolingDown(buffing));
    EXPECT_TRUE(Running(buffing));
    // No frame has run since the claim, so the rest is still exactly the free 30 s.
    EXPECT_EQ(buffing.actionTimer->restTime, kFirstFreeMs);
}

TEST(SelectiveFeatureCoolDown, ACoolDownPastWhat32BitMillisecondsHoldRunsItsWholeLength) {
    OfferConfig config;
    config.selective = testsupport::ShippedRows<config::TbSideBarSelectiveFeature>();
    // In milliseconds this is 2 200 000 000, above 2 147 483 647, the largest value of a signed
    // 32-bit integer.
    config.selective.front().CoolDownDuration = 2'200'000;
    SideBarHost host(config);
    SideBarSelectiveFeature& feature = *SidebarSelectiveFeatureComponentSystem::GetChild(
        *host.WorldOf(1).GetComponent<SideBarSelectiveFeatureComponent>(), ESideBarSelectiveFeatureType::DoubleIncome);
    SideBarSelectiveFeatureSystem::StartReappear(feature);
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*feature.reappearTimer.Get()));
    // Frames of 10 s cover the hour in 360 steps, where the usual one-second frames would take
    // 3600.
    host.Run(3'600'000, 10'000);
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*feature.reappearTimer.Get()));
}

TEST_F(SelectiveFeatures, ABuffRunningAtSaveTimeResumesWithItsRestOnItsProducersAfterLoad) {
    AcknowledgeFirst(10);
    SideBarSelectiveFeature& feature = Feature();
    feature.featureComponent->active = true;
    ChooseAndClaim(feature);
    const Chosen claimed = ChosenOf(feature);
    // 20 s of the free 30 s go by, which leaves the 10 000 ms expected after the load.
    host.Run(kFirstFreeMs - 10'000, 1000);
    // Gives the other feature a running cool-down at save time, to show below that the load does
    // not bring it back.
    SideBarSelectiveFeatureSystem::StartReappear(Feature(ESideBarSelectiveFeatureType::ReduceTimes));

    // The chosen producers go in place, after their count, before the three flags.
    std::string list = "03 00 00 00";
    for (const auto& info : feature.selectedProducerInfos)
        list += " " + testsupport::RecordHex(*info);
    // Pins the written order of the feature: a field put between the producers and the flags, or
    // flags that change places, would break this match.
    EXPECT_THAT(testsupport::RecordHex(feature), ::testing::HasSubstr(list + " 01 00 01"));
    // This record belongs to no feature. It has three different ids so that the full comparison
    // below notices if two of them are swapped or a field is added.
    const auto info = framework::Entity::Create<EntityInfo>();
    info->worldConfigId = 1;
    info->ParentConfigId = 2;
    info->selfConfigId = 4;
    EXPECT_EQ(testsupport::RecordHex(*info),
              "06 FF FF FF FF 01 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 02 00 00 00 04 00 00 00");
    // Cleared before the load so that the one start event counted below is the one sent by the
    // resumed buff.
    Records::Clear();

    // The features are components of the worlds, so the whole world component is saved and loaded.
    // References taken before this point are not used again.
    host.feature.RoundTrip<production::WorldComponent>();
    const SideBarSelectiveFeature& loaded = Feature();
    EXPECT_TRUE(Running(loaded));
    EXPECT_EQ(loaded.actionTimer->restTime, 10'000);
    EXPECT_EQ(ChosenOf(loaded), claimed);
    EXPECT_TRUE(loaded.hasChoseItems);
    EXPECT_TRUE(loaded.firstTimeFreeAction);
    EXPECT_FALSE(loaded.alreadyExtendTime);
    EXPECT_EQ(loaded.dailyTimes->maxTimes, 3);
    EXPECT_EQ(loaded.adRewardExtendEvent,
              economy::LoadedTables().Get<config::TbAdEventConfig>()->SideBarSelectiveDoubleIncomeAdRewardExtend);
    EXPECT_EQ(CountFor<SideBarSelectiveFeatureActionStartEvent>(loaded), 1u);
    EXPECT_FALSE(CoolingDown(Feature(ESideBarSelectiveFeatureType::ReduceTimes)));
    // ProducerAt finds the loaded producers here, so this also shows that the stored ids still
    // lead to the right ones after a load.
    for (const Station& station : kStations)
        EXPECT_EQ(SideBarSelectiveFeatureSystem::IsTakeEffect(loaded, ProducerAt(station)),
                  claimed.contains({station.line, station.producer}))
            << station.producer;

    // 9 s of the remaining 10 s keep the buff running; the next second ends it, with a single stop
    // event.
    host.Run(9000, 1000);
    EXPECT_TRUE(Running(loaded));
    host.Run(1000, 1000);
    EXPECT_FALSE(Running(loaded));
    EXPECT_EQ(CountFor<SideBarSelectiveFeatureActionStopEvent>(loaded), 1u);
}

} // namespace
} // namespace offers
