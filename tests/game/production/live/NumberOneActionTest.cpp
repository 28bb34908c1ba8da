/*
 * Plays the gifts' number-one action on the host's clock, from its start through its batches to
 * its end, and on to the extension and the cool-down. While a run counts down, a separate sending
 * interval picks the best unlocked kind anew for each batch and adds its price to the run's money.
 * The end of a run clears that money and raises the stop event; once the extension is used, it
 * starts the cool-down too. Most tests stop one 100 ms frame before a boundary and then play that
 * frame, so the order of timers due together matters.
 */
#include "game/production/live/LiveGiftSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "tests/game/production/live/LiveHost.h"
#include "tests/support/SaveRoundTrip.h"

// As shipped: the free first run lasts 30 s, later runs 60 s, the extension 30 s; one gift of the best
// kind every 2 s; a cool-down of 5 minutes.

namespace production {
namespace {

using testing::LiveHost;
using testsupport::Recorded;

// Milliseconds, repeating the shipped configuration; the batch counts below follow from these and
// the 2 s interval.
constexpr int64_t kFreeRun = 30'000;
constexpr int64_t kRun = 60'000;
constexpr int64_t kExtension = 30'000;
constexpr int64_t kCoolDown = 300'000;

// No kind gives 0, so a missing pick fails a comparison as a plain number.
int32_t IdOf(const LiveGift* kind) {
    return kind ? kind->GetComponent<economy::ConfigIdComponent>()->configId : 0;
}

class NumberOne : public ::testing::Test {
protected:
    // The configuration reaches the host before the world is entered, which is how the derived
    // fixtures change rows.
    explicit NumberOne(const testsupport::FeatureConfig& config = {}) : host(config) {
        host.Enter();
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 1000});
    }

    [[nodiscard]] LiveGiftComponent& Gifts() const { return host.Gifts(1); }
    [[nodiscard]] LiveGift& Kind(int32_t id) const { return host.Gift(1, id); }
    // Counts since the events were last cleared, not since the run began.
    [[nodiscard]] size_t Batches() const { return Recorded<NumberOneSendLiveGiftEvent>().size(); }
    [[nodiscard]] bool Runs() const { return economy::WrapRepeatedRestTimerSystem::HasTimer(*Gifts().actionTimer); }
    [[nodiscard]] bool CoolsDown() const {
        return economy::WrapRepeatedTimerSystem::HasTimer(*Gifts().numberOneCoolDown);
    }

    LiveHost host;
};

TEST_F(NumberOne, TheFreeFirstRunSendsTheBestKindEveryIntervalAndOneBatchMoreAfterItsEnd) {
    EXPECT_EQ(LiveGiftComponentSystem::GetActionDuration(Gifts()), kFreeRun);
    ASSERT_TRUE(LiveGiftComponentSystem::StartNumberOneAction(Gifts()));
    EXPECT_TRUE(Gifts().firstTimeFreeAction);
    // The start marks the free run as used at once, so the duration asked for now is already that
    // of the next run, while the current one still lasts 30 s.
    EXPECT_EQ(LiveGiftComponentSystem::GetActionDuration(Gifts()), kRun);
    EXPECT_EQ(Recorded<NumberOneActionStartEvent>().size(), 1u);
    EXPECT_FALSE(LiveGiftComponentSystem::StartNumberOneAction(Gifts())); // one run at a time
    EXPECT_EQ(Recorded<NumberOneActionStartEvent>().size(), 1u);

    host.Play(2000);
    EXPECT_EQ(Batches(), 1u);
    EXPECT_DOUBLE_EQ(Gifts().no1SendMoney, 100); // one gift of kind 1 at level 1
    // This reaches 29.9 s. The batches due at 2, 4 and so on up to 28 s make 14.
    host.Play(kFreeRun - 2000 - 100);
    EXPECT_EQ(Batches(), 14u);
    EXPECT_TRUE(Runs());

    // The batch due with the run's last second comes first: the sending interval was armed before the
    // countdown's last tick.
    host.Play(100);
    EXPECT_FALSE(Runs());
    EXPECT_EQ(Batches(), 15u);
    ASSERT_EQ(Recorded<NumberOneActionStopEvent>().size(), 1u);
    EXPECT_EQ(Recorded<NumberOneActionStopEvent>()[0].data.Get(), &Gifts());
    EXPECT_DOUBLE_EQ(Gifts().no1SendMoney, 0);
    EXPECT_FALSE(CoolsDown()); // the extension is still on offer

    // The sending interval armed at 30 s still fires once, at 32 s, and is not armed again. Level
    // 1 takes 5 gifts and level 2 takes 10, so the fifteen gifts of the run have brought the kind
    // to level 3, and one more earns 3 x 100.
    host.Play(2000);
    EXPECT_EQ(Batches(), 16u);
    EXPECT_DOUBLE_EQ(Gifts().no1SendMoney, 300); // sent after the run was cleared, at level 3 by now
    host.Play(10'000);
    EXPECT_EQ(Batches(), 16u);
    EXPECT_DOUBLE_EQ(Kind(1).count, 16);
}

TEST_F(NumberOne, TheBestKindIsTheHighestTypeThenTheHighestStarsTheEarlierOnATie) {
    struct Step {
        int32_t unlock; // kind unlocked before the pick
        int32_t best;
    };
    // Each unlock stays for the steps after it, so the order is part of the test: kind 3 comes
    // after kind 4 and still does not replace it, as its stars are only equal.
    const Step steps[] = {
        {0, 1},  {2, 1}, // kind 2 has kind 1's star level: the earlier stays
        {4, 4},          // two stars
        {3, 4},          // two stars as well, unlocked later
        {8, 8},          // HighLevel
        {7, 8},          // HighLevel with fewer stars
        {10, 10}         // Special
    };
    for (const Step& step : steps) {
        // A zero leaves the kinds as they are and checks the pick among those unlocked from the
        // start.
        if (step.unlock != 0) {
            ASSERT_TRUE(LiveGiftComponentSystem::UnlockChild(Gifts(), step.unlock));
        }
        EXPECT_EQ(IdOf(LiveGiftComponentSystem::GetHighestLiveGift(Gifts())), step.best) << step.unlock;
    }
}

TEST_F(NumberOne, AKindUnlockedDuringARunIsTheNextBatch) {
    LiveGiftComponentSystem::StartNumberOneAction(Gifts());
    host.Play(2000);
    LiveGiftComponentSystem::UnlockChild(Gifts(), 3);
    host.Play(2000);
    ASSERT_EQ(Batches(), 2u);
    EXPECT_EQ(IdOf(Recorded<NumberOneSendLiveGiftEvent>()[0].data.Get()), 1);
    EXPECT_EQ(IdOf(Recorded<NumberOneSendLiveGiftEvent>()[1].data.Get()), 3);
    // The second batch adds one gift of kind 3 at level 1, worth 600, to the 100 of the first.
    EXPECT_DOUBLE_EQ(Gifts().no1SendMoney, 100 + 600);
}

class NoUnlockedKind : public NumberOne {
protected:
    // No row unlocks by itself here, so the gifts begin without a kind to pick.
    NoUnlockedKind()
        : NumberOne(
              testing::ChangedRows<config::TbLiveGift>([](config::DocLiveGift& row) { row.AutoUnlock = false; })) {}
};

TEST_F(NoUnlockedKind, TheRunSendsNothingAndGoesOn) {
    ASSERT_EQ(LiveGiftComponentSystem::GetHighestLiveGift(Gifts()), nullptr);
    LiveGiftComponentSystem::StartNumberOneAction(Gifts());
    // Five intervals pass without a batch, and the run is still counting: an empty pick does not
    // end it.
    host.Play(10'000);
    EXPECT_EQ(Batches(), 0u);
    EXPECT_TRUE(Runs());
}

TEST_F(NumberOne, TheOneExtensionEndsInTheCoolDownWithoutAnotherOffer) {
    LiveGiftComponentSystem::StartNumberOneAction(Gifts());
    host.Play(kFreeRun);
    ASSERT_EQ(Recorded<NumberOneActionStopEvent>().size(), 1u);
    // The free run has ended without its extension, which is what allows the next start.
    EXPECT_FALSE(Gifts().alreadyExtendTime);

    EXPECT_EQ(LiveGiftComponentSystem::GetActionExtendDuration(Gifts()), kExtension);
    ASSERT_TRUE(LiveGiftComponentSystem::StartExtendNumberOneAction(Gifts()));
    EXPECT_TRUE(Gifts().alreadyExtendTime);
    EXPECT_DOUBLE_EQ(Gifts().no1SendMoney, 0);
    EXPECT_EQ(Recorded<NumberOneActionStartEvent>().size(), 2u);
    // The cool-down waits for the extension's end, not for its start.
    host.Play(kExtension - 100);
    EXPECT_TRUE(Runs());
    EXPECT_FALSE(CoolsDown());
    host.Play(100);
    EXPECT_FALSE(Runs());
    EXPECT_TRUE(CoolsDown());
    EXPECT_EQ(Recorded<NumberOneCoolDownStartEvent>().size(), 1u);
    ASSERT_EQ(Recorded<NumberOneActionStopEvent>().size(), 2u);
    // The event refers to the component itself, so this reads the flag as it is now and not a copy
    // taken at the stop.
    EXPECT_TRUE(Recorded<NumberOneActionStopEvent>()[1].data->alreadyExtendTime); // no extension window

    // The next run lasts the configured time and goes straight to the cool-down again.
    ASSERT_TRUE(LiveGiftComponentSystem::StartNumberOneAction(Gifts()));
    // The free run is spent, so this one lasts 60 s. That is well within the cool-down of 5
    // minutes, which neither prevents the run nor starts anew at its end.
    host.Play(kRun);
    EXPECT_EQ(Recorded<NumberOneActionStopEvent>().size(), 3u);
    EXPECT_EQ(Recorded<NumberOneCoolDownStartEvent>().size(), 1u); // it was running already
}

TEST_F(NumberOne, TheCoolDownRunsOnceAtATimeAndEndsWithItsEvent) {
    ASSERT_TRUE(LiveGiftComponentSystem::StartCoolDown(Gifts()));
    // Refused while the first is running, and without a second start event.
    EXPECT_FALSE(LiveGiftComponentSystem::StartCoolDown(Gifts()));
    EXPECT_EQ(Recorded<NumberOneCoolDownStartEvent>().size(), 1u);
    host.Play(kCoolDown - 100);
    EXPECT_TRUE(Recorded<NumberOneCoolDownStopEvent>().empty());
    host.Play(100);
    EXPECT_EQ(Recorded<NumberOneCoolDownStopEvent>().size(), 1u);
    EXPECT_FALSE(CoolsDown());
    // Once the time is up a new cool-down can start.
    EXPECT_TRUE(LiveGiftComponentSystem::StartCoolDown(Gifts()));
}

TEST_F(NumberOne, ARunGoesOnAfterASaveAndLoadFromItsRestTime) {
    LiveGiftComponentSystem::StartNumberOneAction(Gifts());
    LiveGiftComponentSystem::StartCoolDown(Gifts());
    host.Play(10'000);
    ASSERT_EQ(Batches(), 5u);

    // The bytes are taken before the worlds are removed, at 10 s into the run and after five
    // batches.
    const std::vector<uint8_t> bytes = testsupport::SaveFileBytes({&host.production.Worlds()});
    host.Scene().RemoveComponent<WorldComponent>();
    host.production.feature.Clock().Advance(3'600'000); // an hour closed does not count
    // What is counted from here on comes from the load and the play after it.
    testing::LiveEvents::Clear();
    // As at the game's entry, which loads the save before it makes the income calculation.
    host.Scene().RemoveComponent<economy::NumericalCalculationComponent>();
    host.production.feature.Load(bytes);
    host.Scene().AddComponent<economy::NumericalCalculationComponent>();
    host.LoadViews();
    EXPECT_TRUE(host.production.feature.Errors().empty());

    // The resumed run announces its start again, although it is the same run.
    EXPECT_EQ(Recorded<NumberOneActionStartEvent>().size(), 1u);
    EXPECT_TRUE(Gifts().firstTimeFreeAction);
    EXPECT_EQ(Gifts().actionTimer->restTime, kFreeRun - 10'000);
    EXPECT_FALSE(CoolsDown()); // a cool-down is not saved
    // This reaches 19.9 s of the remaining 20. The interval begins anew, so batches at 2 to 18 s
    // make nine, and the tenth comes with the end of the run.
    host.Play(kFreeRun - 10'000 - 100);
    EXPECT_TRUE(Recorded<NumberOneActionStopEvent>().empty());
    EXPECT_EQ(Batches(), 9u);
    host.Play(100);
    EXPECT_EQ(Recorded<NumberOneActionStopEvent>().size(), 1u);
    EXPECT_TRUE(Recorded<NumberOneCoolDownStopEvent>().empty());
    // The five gifts sent before the save were kept with the kind, and the ten sent afterwards add
    // to them.
    EXPECT_DOUBLE_EQ(Kind(1).totalCount, 5 + 10);
}

class NoFreeRun : public NumberOne {
protected:
    NoFreeRun() : NumberOne(NoFreeTime()) {}

    // Static because it is called for the base's argument, before the base has been constructed.
    static testsupport::FeatureConfig NoFreeTime() {
        return testing::ChangedRows<config::TbCommonConfig>(
            [](config::CommonConfig& row) { row.FeatureFirstFreeTime = 0; });
    }
};

// With no free time the first duration is 0 and the start fails, but the flag is set all the same.
// The next duration is therefore the normal 60 s, and the second attempt succeeds.
TEST_F(NoFreeRun, ARefusedFirstStartStillUsesUpTheFreeRun) {
    EXPECT_FALSE(LiveGiftComponentSystem::StartNumberOneAction(Gifts()));
    EXPECT_TRUE(Gifts().firstTimeFreeAction);
    EXPECT_TRUE(Recorded<NumberOneActionStartEvent>().empty());
    EXPECT_EQ(LiveGiftComponentSystem::GetActionDuration(Gifts()), kRun);
    EXPECT_TRUE(LiveGiftComponentSystem::StartNumberOneAction(Gifts()));
}

} // namespace
} // namespace production
