/*
 * Tests the offers that two independent spawners put into the side bar. One draws rows of the
 * current world from that world's pool and stops at a maximum shared by the worlds; the other
 * shows one common row at a time. Claiming or declining pays money and removes the offer, which
 * returns a world row to its pool and lets a stopped spawner begin a full interval again. Both
 * spawners wait for the feature switch, so the tests turn it on first and then run exact
 * intervals, following the offers through the recorded spawn events.
 */
#include "game/offers/sidebar/SideBarInformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "tests/game/offers/sidebar/SideBarHost.h"
#include "tests/support/RecordedEvents.h"

namespace offers {
namespace {

using testing::SideBarHost;
using testsupport::Recorded;

constexpr int64_t kWorldMs = 90'000;   // SideBarInformationInterval as shipped
constexpr int64_t kCommonMs = 180'000; // CommonSideBarInformationInterval as shipped

// Records hold entity handles: they are emptied when a test starts and again before its entities go.
using Records = testsupport::RecordsOf<SideBarInformationSpawnEvent, CommonSideBarInformationSpawnEvent>;

class SideBarInformations : public ::testing::Test {
protected:
    SideBarInformations() {
        host.Run(1000); // a rewarded ad loads
    }

    [[nodiscard]] SideBarInformationComponent& Informations() const {
        return *host.Scene().GetComponent<SideBarInformationComponent>();
    }
    /// The switch turns on as producer progress turns it: producer 6 at level 10.
    void SwitchOn() const {
        // Acknowledge unlocks the producer but sets no level and sends no event, so the level that
        // turns the switch on is the 10 passed in the next call.
        production::Producer& producer = SideBarHost::Acknowledge(host.WorldOf(1), 3, 6);
        FeatureContext::SideBarInformationFeatureActivate(host.Scene(), {producer, 6, 10});
    }
    [[nodiscard]] bool WorldSpawnerRuns() const {
        return economy::WrapRepeatedTimerSystem::HasTimer(*Informations().GetComponent<economy::WrapRepeatedTimer>());
    }
    // The result of Find is used unchecked, so the world needs an entry. Worlds 1 to 3 have one in
    // both dictionaries, even while nothing is shown.
    [[nodiscard]] size_t Waiting(int32_t world) const { return Informations().dict.Find(world)->size(); }
    [[nodiscard]] size_t Shown(int32_t world) const { return Informations().existDict.Find(world)->size(); }
    // Needs at least one recorded spawn, and the offer must still exist: once it is removed, the
    // handle in the event leads nowhere.
    [[nodiscard]] SideBarInformation& LastSpawned() const {
        return *Recorded<SideBarInformationSpawnEvent>().back().data;
    }

    Records records;
    SideBarHost host{{}, Records::Classes()};
};

TEST_F(SideBarInformations, ThePoolsHoldEveryRowAndNothingSpawnsBeforeTheSwitch) {
    for (int32_t world = 1; world <= 3; ++world) {
        EXPECT_EQ(Waiting(world), 4u) << world;
        EXPECT_EQ(Shown(world), 0u) << world;
    }
    EXPECT_EQ(Informations().tempCommonInformationList.size(), 1u);
    // 360 000 ms are two common intervals and four world intervals, so either spawner would have
    // shown itself if it were running.
    host.Run(2 * kCommonMs, 1000);
    EXPECT_TRUE(Recorded<SideBarInformationSpawnEvent>().empty());
    EXPECT_TRUE(Recorded<CommonSideBarInformationSpawnEvent>().empty());
}

TEST_F(SideBarInformations, TheWorldSpawnerStopsAtTheMaximumOverAllWorldsAndARemovalBringsTheNextAFullIntervalLater) {
    SwitchOn();
    struct Case {
        int64_t after;
        size_t spawned;
        bool runs;
    };
    // SideBarInformationMaxCount 2.
    const Case steps[] = {{kWorldMs - 1000, 0, true}, {1000, 1, true}, {kWorldMs, 2, false}, {3 * kWorldMs, 2, false}};
    // The spans follow one another: nothing at 89 s, the first offer at 90 s and the second at 180
    // s. That one reaches the maximum and stops the timer, so another 270 s bring nothing.
    for (const Case& step : steps) {
        host.Run(step.after, 1000);
        EXPECT_EQ(Recorded<SideBarInformationSpawnEvent>().size(), step.spawned) << step.after;
        EXPECT_EQ(WorldSpawnerRuns(), step.runs) << step.after;
    }
    EXPECT_EQ(Waiting(1), 2u);
    EXPECT_EQ(Shown(1), 2u);
    for (const SideBarInformationSpawnEvent& spawned : Recorded<SideBarInformationSpawnEvent>())
        EXPECT_EQ(spawned.data->DocData().WorldId, 1);

    // Another world keeps the shown ones of the first and counts them.
    production::WorldComponentSystem::SetNextAsCurrent(host.Worlds());
    host.Run(2 * kWorldMs, 1000);
    EXPECT_EQ(Recorded<SideBarInformationSpawnEvent>().size(), 2u);
    // The common spawner has shown its own offer by now, and the count is still 2: the shared
    // maximum concerns world rows, not common ones.
    EXPECT_EQ(SideBarInformationComponentSystem::GetShownCount(Informations()), 2);

    // The row id has to be read before the removal, since the offer and its data are gone
    // afterwards.
    const int32_t removedRow = LastSpawned().configId;
    SideBarInformationSystem::Remove(LastSpawned());
    EXPECT_EQ(Waiting(1), 3u);
    EXPECT_EQ(Shown(1), 1u);
    EXPECT_TRUE(WorldSpawnerRuns());
    host.Run(kWorldMs - 1000, 1000);
    EXPECT_EQ(Recorded<SideBarInformationSpawnEvent>().size(), 2u);
    host.Run(1000, 1000);
    ASSERT_EQ(Recorded<SideBarInformationSpawnEvent>().size(), 3u);
    EXPECT_EQ(LastSpawned().DocData().WorldId, 2) << "drawn from the current world";
    EXPECT_NE(LastSpawned().configId, removedRow);
    // One offer of world 1 and one of world 2 make two again, so the timer stops although each
    // world shows just one.
    EXPECT_FALSE(WorldSpawnerRuns());
}

TEST_F(SideBarInformations, TheCommonSpawnerShowsOneAtATimeAndTheNextAFullIntervalAfterItsRemoval) {
    SwitchOn();
    host.Run(kCommonMs, 1000);
    ASSERT_EQ(Recorded<CommonSideBarInformationSpawnEvent>().size(), 1u);
    EXPECT_TRUE(Informations().existCommonInformation);
    host.Run(3 * kCommonMs, 1000);
    EXPECT_EQ(Recorded<CommonSideBarInformationSpawnEvent>().size(), 1u);

    // This reference is good until Remove below; the later checks go by the component and the
    // events instead.
    SideBarInformation& common = *Recorded<CommonSideBarInformationSpawnEvent>().back().data;
    EXPECT_EQ(common.DocData().Type, config::ESideBarInformationType::Common);
    SideBarInformationSystem::Remove(common);
    EXPECT_FALSE(Informations().existCommonInformation);
    EXPECT_EQ(Informations().tempCommonInformationList.size(), 1u) << "common rows never leave their list";
    host.Run(kCommonMs - 1000, 1000);
    EXPECT_EQ(Recorded<CommonSideBarInformationSpawnEvent>().size(), 1u);
    // The list holds a single common row, so this second offer can only be the same row again.
    host.Run(1000, 1000);
    EXPECT_EQ(Recorded<CommonSideBarInformationSpawnEvent>().size(), 2u);
}

TEST_F(SideBarInformations,
       ClaimingPaysIncomePerSecondTimesValueTimesRewardValueAndDecliningIncomePerSecondTimesValue) {
    SwitchOn();
    SideBarHost::Acknowledge(host.WorldOf(1), 1, 1);
    SideBarHost::Acknowledge(host.WorldOf(1), 2, 3);
    const double perSecond = testing::IncomePerSecond();
    // With an income of 0 each payment would be 0, and the comparisons below would hold without
    // proving anything.
    ASSERT_GT(perSecond, 0);
    struct Case {
        bool removed;
        bool claim;
    };
    const Case cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    for (const Case& c : cases) {
        host.ad->isRemoveReward = c.removed;
        // One interval is enough for the next offer: each case removes its own, so the maximum of
        // two is not reached and the spawner keeps running.
        host.Run(kWorldMs, 1000);
        SideBarInformation& information = LastSpawned();
        const config::DocSideBarInformation& row = information.DocData();
        const double pays = perSecond * row.Value * (c.claim ? row.RewardValue : 1);
        EXPECT_DOUBLE_EQ(c.claim ? SideBarInformationSystem::GetAdRewardValue(information)
                                 : SideBarInformationSystem::GetRewardValue(information),
                         pays);
        const double before = economy::NumericHelper::GetMoney();
        // The handle is what may be asked after the claim or decline: it gives null once the offer
        // is gone, while the reference must not be used any more.
        const framework::EntityRef<SideBarInformation> handle(information);
        if (c.claim) {
            int completions = 0;
            double paidAtCompletion = 0;
            // With ads on, the callback runs later, during WatchAd. It captures locals of this
            // block by reference, so the ad has to play out before the block ends.
            EXPECT_TRUE(SideBarInformationSystem::ClaimWithAd(information, [&] {
                ++completions;
                paidAtCompletion = economy::NumericHelper::GetMoney() - before;
                EXPECT_EQ(handle.Get(), nullptr) << "the completion follows the removal";
            }));
            EXPECT_EQ(handle.Get() == nullptr, c.removed) << "paid at once only while rewarded ads are removed";
            // Also run when the claim was paid at once, which shows that the completion does not
            // come a second time.
            host.WatchAd();
            EXPECT_EQ(completions, 1);
            // The new total is rounded, not the payment: with 100 in hand and a payment of 20.4
            // the total becomes 120, so 20 arrive.
            EXPECT_EQ(paidAtCompletion, std::nearbyint(before + pays) - before) << "the completion follows the grant";
        } else {
            SideBarInformationSystem::Decline(information);
        }
        EXPECT_EQ(handle.Get(), nullptr);
        EXPECT_EQ(economy::NumericHelper::GetMoney(), std::nearbyint(before + pays)) << c.removed << c.claim;
    }
}

TEST_F(SideBarInformations, DecliningCountsTowardTheNoThanksInterstitialAndClaimingDoesNot) {
    SwitchOn();
    SideBarHost::Acknowledge(host.WorldOf(1), 1, 1);
    AdInterstitialComponent& interstitial = *AdComponentSystem::GetAdInterstitial(*host.ad);
    AdInterstitialComponentSystem::Activate(interstitial, std::numeric_limits<int32_t>::max(),
                                            std::numeric_limits<int32_t>::max());
    const auto declines = [&] {
        return interstitial.noThanksAdInterCounterComponent->GetComponent<economy::WrapCounter>()->currentCount;
    };
    host.ad->isRemoveReward = true; // the claim pays at once: no ad notification clears the count
    host.Run(kWorldMs, 1000);
    // The claim comes before the decline so that the 0 below speaks for the claim alone; the same
    // counter then moves to 1.
    ASSERT_TRUE(SideBarInformationSystem::ClaimWithAd(LastSpawned()));
    EXPECT_EQ(declines(), 0);
    host.Run(kWorldMs, 1000);
    SideBarInformationSystem::Decline(LastSpawned());
    EXPECT_EQ(declines(), 1);
}

TEST_F(SideBarInformations, AfterALoadNothingIsShownEveryRowIsBackInItsPoolAndTheSpawnersStartOver) {
    SwitchOn();
    // 180 s bring the fullest state: world offers at 90 s and 180 s, and the common one at 180 s.
    host.Run(kCommonMs, 1000);
    ASSERT_EQ(SideBarInformationComponentSystem::GetShownCount(Informations()), 2);
    ASSERT_TRUE(Informations().existCommonInformation);

    host.feature.RoundTrip<SideBarInformationComponent>();
    EXPECT_EQ(SideBarInformationComponentSystem::GetShownCount(Informations()), 0);
    EXPECT_FALSE(Informations().existCommonInformation);
    EXPECT_EQ(Waiting(1), 4u);
    EXPECT_EQ(Shown(1), 0u);
    EXPECT_TRUE(Informations().GetComponent<economy::WrapFeatureComponent>()->active);
    // The maximum had stopped this timer before the save. With nothing shown after the load and
    // the feature still active, it runs again.
    EXPECT_TRUE(WorldSpawnerRuns());
    host.Run(kWorldMs, 1000);
    // The records were not cleared: two spawns from before the save and one from the first
    // interval after it.
    EXPECT_EQ(Recorded<SideBarInformationSpawnEvent>().size(), 3u);
}

} // namespace
} // namespace offers
