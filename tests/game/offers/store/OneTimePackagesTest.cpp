/*
 * Drives the newbie package and the first-charge package through a test host that can grant
 * package keys, run frames, pass midnight and reload a save. The newbie tests check that one
 * purchase flag blocks a second payout and outlives both a save and a world reset. The
 * first-charge tests reduce the package to five flags with StateOf and compare them after a
 * switch-on, a grant, a take or a stretch of time. Events are read from recorded lists, so tests
 * that check their order clear the list just before the action they measure.
 */
#include "game/offers/store/OneTimePackages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/offers/store/InGameStoreComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/offers/store/StoreHost.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordingPorts.h"

namespace offers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Sequence;

// -- The newbie package ------------------------------------------------------------------------------------

TEST(NewbiePackage, IsGrantedOnceInTheWholeGame) {
    testing::StoreHost host;
    NewbiePackageComponent& newbie = host.Family<NewbiePackageComponent>();
    EXPECT_TRUE(NewbiePackageComponentSystem::CanShow(newbie));
    EXPECT_EQ(NewbiePackageComponentSystem::GetRewardOneAmount(newbie), 300);
    EXPECT_TRUE(NewbiePackageComponentSystem::Purchase(newbie));
    EXPECT_FALSE(NewbiePackageComponentSystem::Purchase(newbie));
    // The same package now arrives by the grant route after a direct purchase. It must add
    // nothing: the wallet stays at 300 and only one purchase event is recorded.
    host.Grant("TbOtherPackage:1");
    EXPECT_EQ(host.wallet->gem, 300);
    EXPECT_EQ(testsupport::Recorded<NewbiePackagePurchaseEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<NewbiePackagePurchaseEvent>()[0].data.Get(), &newbie);
    EXPECT_FALSE(NewbiePackageComponentSystem::CanShow(newbie));

    // Neither a new day nor a save and load may reopen the offer. The component is fetched again
    // after the reload, so the checks read the loaded state and not the earlier reference.
    host.Midnight();
    host.Reload();
    EXPECT_TRUE(host.Family<NewbiePackageComponent>().hasPurchased);
    EXPECT_FALSE(NewbiePackageComponentSystem::Purchase(host.Family<NewbiePackageComponent>()));
}

/// The live-gift model of the whole game asks the store whether the newbie package was granted, and unlocks
/// the package's gifts again in a world that was reset.
class NewbieAfterWorldReset : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the game starts with the store classes
    // already registered.
    NewbieAfterWorldReset() { host.NewGame(); }

    // Looks the component up on every call, because ResetWorld removes and adds components and a
    // reference kept across it could outlive its target.
    [[nodiscard]] production::LiveGiftComponent& Gifts() const {
        return production::LiveComponentSystem::GetLiveGiftComponent(
            *production::LiveComponentSystem::Of(host.WorldOf(1)));
    }

    /// What a world reset does to the world's components, and the event it awaits.
    void ResetWorld() const {
        production::World& world = host.WorldOf(1);
        // The components are replaced before the event is published, so its handlers work on the
        // new ones.
        production::WorldSystem::RemoveComponents(world);
        production::WorldSystem::AddComponents(world);
        async::Task<> handlers =
            framework::EntityEventSystem::Instance()->PublishAsync(host.Scene(), production::WorldResetEvent{world});
        // No frame is run here, so the callers rely on the handlers having finished without
        // waiting. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(handlers.IsCompleted());
    }

    testsupport::ProductionHost host{{}, testing::StoreClasses()};
    testing::NotedRecords records;
};

TEST_F(NewbieAfterWorldReset, ItsGiftIsUnlockedAgainInTheResetWorldOnlyOnceItWasGranted) {
    // The shipped newbie package unlocks live gift 7.
    ResetWorld();
    // The control case: a reset without a grant leaves the gift locked, so the unlock below can
    // only come from the purchase.
    EXPECT_FALSE(production::LiveGiftSystem::IsUnlock(*production::LiveGiftComponentSystem::GetChild(Gifts(), 7)));

    framework::EntityEventSystem::Instance()->Publish(host.Scene(), PackageGrantedEvent{"TbOtherPackage:1"});
    // Saving and loading the store between the grant and the second reset means that the unlock
    // has to follow from the saved purchase, not from something held only in memory.
    host.feature.RoundTrip<InGameStoreComponent>();
    ResetWorld();
    EXPECT_TRUE(production::LiveGiftSystem::IsUnlock(*production::LiveGiftComponentSystem::GetChild(Gifts(), 7)));
    EXPECT_THAT(host.feature.Errors(), IsEmpty());
}

// -- The first-charge package ------------------------------------------------------------------------------

testsupport::FeatureConfig Countdown(int32_t seconds) {
    // Starts from a copy of the shipped row, so the duration, given in seconds, is the only value
    // that differs.
    config::DocStoreConfig store = testing::ShippedRow<config::TbStoreConfig>();
    store.FirstChargePackageDuration = seconds;
    testsupport::FeatureConfig config;
    config.Row<config::TbStoreConfig>(store);
    return config;
}

/// Turns the store switch on as a producer event does (producer 3 at level 5 qualifies).
void SwitchStoreOn(testing::StoreHost& host) {
    InGameStoreComponentSystem::FeatureActivate(host.Store(), 3, 5);
}

// A snapshot of everything the first-charge tests compare. Checking all five flags at once makes a
// step fail when it changes a flag it should have left alone.
struct FirstChargeState {
    bool shown;
    bool counting;
    bool active;
    bool taken;
    bool timedOut;

    friend bool operator==(const FirstChargeState&, const FirstChargeState&) = default;
    // GoogleTest prints mismatches through this operator, so a failure names each flag.
    friend std::ostream& operator<<(std::ostream& out, const FirstChargeState& s) {
        return out << "shown " << s.shown << " counting " << s.counting << " active " << s.active << " taken "
                   << s.taken << " timed out " << s.timedOut;
    }
};

// The order must match the fields of FirstChargeState: all five are bool, so two swapped values
// would still compile. The first two are computed by the system, the other three are read from the
// component.
FirstChargeState StateOf(const FirstChargePackageComponent& package) {
    return {FirstChargePackageComponentSystem::CanShow(package), FirstChargePackageComponentSystem::HasTimer(package),
            package.isActive, package.getReward, package.isTimeOut};
}

// The values stand in field order: shown, counting, active, taken, timed out.
constexpr FirstChargeState kWaiting{true, false, false, false, false};
constexpr FirstChargeState kCounting{true, true, false, false, false};
constexpr FirstChargeState kActive{true, false, true, false, false};
// Taking the reward hides the package but leaves it active.
constexpr FirstChargeState kTaken{false, false, true, true, false};
constexpr FirstChargeState kTimedOut{false, false, false, false, true};
// A grant that comes after the timeout still sets active, but the package stays hidden and its
// reward can't be taken.
constexpr FirstChargeState kActiveAfterTimeOut{false, false, true, false, true};

TEST(FirstChargePackage, GoesThroughItsStatesAsTheStoreSwitchGrantsTimeAndTheGetButtonCome) {
    using Step = std::function<void(testing::StoreHost&)>;
    const Step switchOn = SwitchStoreOn;
    const Step grant = [](testing::StoreHost& h) { h.Grant("TbGemPurchase:1"); };
    const Step take = [](testing::StoreHost& h) {
        FirstChargePackageComponentSystem::GetReward(h.Family<FirstChargePackageComponent>());
    };
    // Together wait59 and wait1 use up the 60-second countdown exactly: 60000 - 59 * 1000 leaves
    // 1000 ms, and the last frame brings it to 0. This tests both sides of the end.
    const Step wait59 = [](testing::StoreHost& h) { h.feature.Frames(59, 1000); };
    const Step wait1 = [](testing::StoreHost& h) { h.feature.Frame(1000); };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, FirstChargeState>> steps;
    };
    // In the first case the grant comes with one second left and stops the timer, so wait1 no
    // longer ends anything. In the third the package is active before the switch, so no countdown
    // starts and 60 seconds pass without a timeout.
    const Case cases[] = {
        {"bought during the countdown, then taken",
         {{switchOn, kCounting},
          {wait59, kCounting},
          {grant, kActive},
          {wait1, kActive},
          {take, kTaken},
          {take, kTaken}}},
        {"the countdown runs out, a later grant changes nothing shown",
         {{switchOn, kCounting},
          {wait59, kCounting},
          {wait1, kTimedOut},
          {grant, kActiveAfterTimeOut},
          {take, kActiveAfterTimeOut}}},
        {"bought before the store switch: earned for good",
         {{grant, kActive}, {switchOn, kActive}, {wait59, kActive}, {wait1, kActive}, {take, kTaken}}},
        {"the Get button before a grant gives nothing", {{take, kWaiting}, {switchOn, kCounting}, {take, kCounting}}},
    };
    for (const Case& c : cases) {
        testing::StoreHost host(Countdown(60));
        // Each case gets its own host, so no state carries over. The reference can be kept for the
        // whole case because none of the steps reloads the game.
        const auto& package = host.Family<FirstChargePackageComponent>();
        EXPECT_EQ(StateOf(package), kWaiting) << c.name;
        for (size_t step = 0; step < c.steps.size(); ++step) {
            c.steps[step].first(host);
            // EXPECT lets the later steps run after a mismatch; the printed step number counts
            // from 0.
            EXPECT_EQ(StateOf(package), c.steps[step].second) << c.name << ", step " << step;
        }
    }
}

TEST(FirstChargePackage, IsTakenOnceWithItsRewardSetAndAnnouncedOnce) {
    testing::StoreHost host;
    FirstChargePackageComponent& package = host.Family<FirstChargePackageComponent>();
    host.Grant("TbGemPurchase:1");
    // Cleared after the grant, so the list below holds only what the two GetReward calls raise.
    // Four entries in all mean that the second call raised nothing.
    Sequence().clear();
    FirstChargePackageComponentSystem::GetReward(package);
    FirstChargePackageComponentSystem::GetReward(package);
    EXPECT_THAT(Sequence(),
                ElementsAre("GemRefreshEvent", "MusicalCoinRefreshEvent", "RewardsEvent", "GetFreePackageRewardEvent"));
    // The balances are read after both calls, so a second payout would show up as a larger amount.
    EXPECT_EQ(host.wallet->gem, 120 + 500);
    EXPECT_EQ(host.wallet->musicalCoin, 500);
    EXPECT_EQ(economy::BackpackComponentSystem::GetChild(*host.backpack, 203)->count, 2);
}

TEST(FirstChargePackage, TheFirstGrantRefreshesTheOpenStoreWindowAndLaterGrantsDoNot) {
    // Built before the host and destroyed after it, so the recorder is in place for the host's
    // whole life.
    testsupport::RecordingPorts ports;
    testing::StoreHost host;
    host.Grant("TbGemPurchase:1");
    // With the window closed, the grant only asks whether it is open and refreshes nothing.
    EXPECT_THAT(ports.calls, ElementsAre("IsWindowOpen UIInGameStore"));
    ports.calls.clear();
    // Clearing the flag by hand makes the next grant count as the first again, this time with the
    // window open. Of the two grants that follow, only the first reaches the ports.
    host.Family<FirstChargePackageComponent>().isActive = false;
    ports.openWindows.insert(economy::WindowType::UIInGameStore);
    host.Grant("TbGemPurchase:1");
    host.Grant("TbGemPurchase:1");
    EXPECT_THAT(ports.calls, ElementsAre("IsWindowOpen UIInGameStore", "RefreshWindow UIInGameStore"));
    // Three grants give two events: the original activation and the one after the flag was
    // cleared.
    EXPECT_EQ(testsupport::Recorded<FirstChargePackageActiveEvent>().size(), 2u);
}

TEST(FirstChargePackage, ACountdownOfZeroNeverStartsAndAGrantStillActivatesThePackage) {
    testing::StoreHost host(Countdown(0));
    SwitchStoreOn(host);
    // A duration of zero means no countdown, not one that ends at once: the package is still shown
    // and has not timed out.
    EXPECT_EQ(StateOf(host.Family<FirstChargePackageComponent>()), kWaiting);
    host.Grant("TbGemPurchase:1");
    EXPECT_EQ(StateOf(host.Family<FirstChargePackageComponent>()), kActive);
}

TEST(FirstChargePackage, ACountdownOfManyDaysIsReckonedIn64BitMilliseconds) {
    // 3,000,000 seconds are 3,000,000,000 ms, more than the 2,147,483,647 a signed 32-bit integer
    // can hold. The expected values are widened before they are multiplied, so the test itself
    // doesn't overflow.
    testing::StoreHost host(Countdown(3'000'000));
    SwitchStoreOn(host);
    const auto& package = host.Family<FirstChargePackageComponent>();
    EXPECT_EQ(FirstChargePackageComponentSystem::GetActionDuration(package), int64_t{3'000'000} * 1000);
    EXPECT_EQ(package.actionTimer->restTime, int64_t{3'000'000} * 1000);
}

TEST(FirstChargePackage, ReopenedBeforeItsEndTheCountdownGoesOnFromWhereItWasAndAfterItsEndItHasTimedOut) {
    struct Case {
        int64_t closedMs;
        FirstChargeState state;
        int64_t restTime;
    };
    // After 20 of the 60 seconds, 40000 ms are left. Time spent closed doesn't shorten that rest,
    // but it decides whether the end has passed: 39000 ms still resumes with the full 40000, while
    // exactly 40000 already counts as timed out.
    const Case cases[] = {
        {1000, kCounting, 40000},
        {39000, kCounting, 40000},
        {40000, kTimedOut, 0},
        {int64_t{5} * 24 * 3600 * 1000, kTimedOut, 0},
    };
    for (const Case& c : cases) {
        testing::StoreHost host(Countdown(60));
        SwitchStoreOn(host);
        host.feature.Frames(20, 1000);
        // The game is closed meanwhile: real time passes, no frame runs; the load comes in the first frame.
        host.feature.Clock().Advance(c.closedMs);
        // The frame adds no time of its own, so the gap is exactly closedMs.
        host.feature.Frame(0);
        host.Reload();
        const auto& package = host.Family<FirstChargePackageComponent>();
        EXPECT_EQ(StateOf(package), c.state) << c.closedMs;
        EXPECT_EQ(package.actionTimer->restTime, c.restTime) << c.closedMs;
    }
}

TEST(FirstChargePackage, AResumedCountdownTimesOutAfterTheRestOfItsTime) {
    testing::StoreHost host(Countdown(60));
    SwitchStoreOn(host);
    host.feature.Frames(20, 1000);
    host.Reload();
    // 40 seconds remain after the reload. The countdown still runs after 39 of them and ends with
    // the next, which a restart from 60 would not do.
    host.feature.Frames(39, 1000);
    EXPECT_EQ(StateOf(host.Family<FirstChargePackageComponent>()), kCounting);
    host.feature.Frame(1000);
    EXPECT_EQ(StateOf(host.Family<FirstChargePackageComponent>()), kTimedOut);
}

TEST(FirstChargePackage, EveryStateSurvivesASave) {
    // Each entry brings a new host into a state and pairs it with what must be found after the
    // reload.
    const std::pair<std::function<void(testing::StoreHost&)>, FirstChargeState> cases[] = {
        {[](testing::StoreHost&) {}, kWaiting},
        {[](testing::StoreHost& h) { h.Grant("TbGemPurchase:1"); }, kActive},
        {[](testing::StoreHost& h) {
             h.Grant("TbGemPurchase:1");
             FirstChargePackageComponentSystem::GetReward(h.Family<FirstChargePackageComponent>());
         },
         kTaken},
        {[](testing::StoreHost& h) {
             SwitchStoreOn(h);
             // 60 frames of 1000 ms use up the whole countdown.
             h.feature.Frames(60, 1000);
         },
         kTimedOut},
    };
    for (const auto& [reach, state] : cases) {
        testing::StoreHost host(Countdown(60));
        reach(host);
        host.Reload();
        // The entries have no names, so the expected state is printed to tell which one failed.
        EXPECT_EQ(StateOf(host.Family<FirstChargePackageComponent>()), state) << state;
        EXPECT_THAT(host.Errors(), IsEmpty());
    }
}

} // namespace
} // namespace offers
