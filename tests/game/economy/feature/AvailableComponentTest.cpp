/*
 * Drives the countdown that makes a thing available, one simulated second per frame, through a
 * timer registered under the key that the tests pass to StartAction and ContinueAction. Each tick
 * of that timer leaves its price and, at the end, its tick number in two globals, which the
 * fixture clears before every test. Later tests send the holder through a save and load to see
 * what the record keeps and what ContinueAction takes up again. The last two cover the manual
 * acknowledgement and how FeatureGroup combines the unlock, available and manual stages.
 */
#include "game/economy/feature/AvailableComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

using testsupport::FeatureConfig;
using testsupport::FeatureHost;
using testsupport::Holder;

// OwnerClasses registers the timer under this key, and StartAction and ContinueAction receive the
// same one. The ticks reach OwnerAvailableTimer only while both sides agree.
constexpr int32_t kOwnerKey = framework::TimerInvokeType::ProducerAvailable;
constexpr int64_t kSecond = 1000;

enum Row : int32_t { kAtOnce = 1, kTwoMinutes = 2, kCheapThreeMinutes = 3, kNegative = 4 };

// The owner's tick, as every owner writes it: the price first, then the step. Records the price of each
// tick and the tick that finished.
std::vector<int32_t> prices;
// One-based, counted from the last time prices was cleared; empty while no countdown has finished.
std::optional<size_t> finishedOnTick;

// Because the price is refreshed before the step, tick n is priced with n - 1 seconds elapsed. In
// a two-minute countdown tick 60 still shows the full price, and tick 61 is the first to show the
// lower one. Swapping the two calls would shift every expected list by a tick.
struct OwnerAvailableTimer final : framework::ATimer<Holder> {
    void Run(Holder* self) override {
        AvailableComponent* available = self ? self->GetComponent<AvailableComponent>() : nullptr;
        if (!available) return;
        AvailableComponentSystem::RefreshCurrencyCostByTime(*available);
        prices.push_back(available->currencyInfo.value);
        // The price of this tick is already stored, so the size of the list is the number of the
        // current tick.
        if (AvailableComponentSystem::Run(*available)) finishedOnTick = prices.size();
    }
};

framework::ClassList OwnerClasses() {
    framework::ClassList classes;
    classes.AddInvoke<OwnerAvailableTimer>(kOwnerKey);
    return classes;
}

FeatureConfig AvailableRows() {
    using config::CurrencyType;
    FeatureConfig config;
    // After the leading empty base come the row id, the countdown in milliseconds, the currency,
    // the full price and the amount the price drops per whole minute.
    config.Rows<config::TbAvailable>({
        {{}, kAtOnce, 0, CurrencyType::Gem, 10, 0},
        {{}, kTwoMinutes, 120'000, CurrencyType::Gem, 40, 2},
        {{}, kCheapThreeMinutes, 180'000, CurrencyType::Gem, 5, 3},
        {{}, kNegative, -5, CurrencyType::Gem, 10, 0},
    });
    return config;
}

class Availability : public ::testing::Test {
protected:
    // The two globals outlive the fixture, while googletest builds a new fixture for each test, so
    // clearing them here keeps one test's ticks out of the next.
    Availability() {
        prices.clear();
        finishedOnTick.reset();
    }

    AvailableComponent& NewThing(int32_t row) { return thing.AddComponent<AvailableComponent>(row); }

    // Must stay above thing, whose initializer already uses the host; members are initialized in
    // the order of their declaration.
    FeatureHost host{AvailableRows(), OwnerClasses()};
    Holder& thing = host.Scene().AddComponent<Holder>();
};

TEST_F(Availability, WithoutACountdownTheThingIsAvailableAtOnce) {
    // A countdown of 0 and one of -5 both count as no countdown, so StartAction finishes on the
    // spot and needs no frame.
    for (const int32_t row : {kAtOnce, kNegative}) {
        AvailableComponent& available = NewThing(row);
        AvailableComponentSystem::StartAction(available, kOwnerKey);
        EXPECT_TRUE(available.isAvailable) << row;
        EXPECT_FALSE(AvailableComponentSystem::HasTimer(available)) << row;
        // Both rows use the same thing, so the component goes before the next row adds its own.
        thing.RemoveComponent<AvailableComponent>();
    }
}

TEST_F(Availability, ThePriceFallsEveryWholeMinuteOfTheCountdown) {
    AvailableComponent& available = NewThing(kTwoMinutes);
    // The full price is there from creation, before StartAction and before any tick.
    EXPECT_EQ(available.currencyInfo, (config::CurrencyInfo{config::CurrencyType::Gem, 0, 40}));
    AvailableComponentSystem::StartAction(available, kOwnerKey);
    ASSERT_TRUE(AvailableComponentSystem::HasTimer(available));
    // Five frames more than the countdown needs: a timer that went on after finishing would leave
    // more than 120 prices.
    host.Frames(125, kSecond);

    // Ticks 1 to 60 see 0 to 59 seconds elapsed and cost 40; ticks 61 to 120 see 60 to 119
    // seconds, one whole minute, and cost 40 - 2 = 38.
    std::vector<int32_t> expected(60, 40);
    expected.insert(expected.end(), 60, 38);
    EXPECT_EQ(prices, expected);
    EXPECT_EQ(finishedOnTick, 120u);
    EXPECT_TRUE(available.isAvailable);
    EXPECT_FALSE(AvailableComponentSystem::HasTimer(available));
}

TEST_F(Availability, ThePriceNeverFallsBelowZero) {
    AvailableComponent& available = NewThing(kCheapThreeMinutes);
    AvailableComponentSystem::StartAction(available, kOwnerKey);
    host.Frames(180, kSecond);
    // An assertion that ends the test, since the lines below index into the list.
    ASSERT_EQ(prices.size(), 180u);
    EXPECT_EQ(prices[0], 5);
    // Index 60 is tick 61, the first with a whole minute behind it: 5 - 3 = 2.
    EXPECT_EQ(prices[60], 2);
    EXPECT_EQ(prices[120], 0) << "5 - 2 x 3 would pay the player";
    EXPECT_EQ(finishedOnTick, 180u);
}

TEST_F(Availability, FinishingEarlyStopsTheCountdown) {
    AvailableComponent& available = NewThing(kTwoMinutes);
    AvailableComponentSystem::StartAction(available, kOwnerKey);
    host.Frames(3, kSecond);
    AvailableComponentSystem::FinishAction(available);
    EXPECT_TRUE(available.isAvailable);
    EXPECT_FALSE(AvailableComponentSystem::HasTimer(available));
    // Three more frames must add no price, which shows that the timer itself is gone and not just
    // the flag set.
    host.Frames(3, kSecond);
    EXPECT_EQ(prices.size(), 3u);
}

TEST_F(Availability, StoppingLeavesTheThingUnavailable) {
    AvailableComponent& available = NewThing(kTwoMinutes);
    AvailableComponentSystem::StartAction(available, kOwnerKey);
    // Unlike FinishAction, this ends the countdown without setting isAvailable. No frame has run
    // since the start, so no price was recorded either.
    AvailableComponentSystem::StopAction(available);
    host.Frames(3, kSecond);
    EXPECT_FALSE(available.isAvailable);
    EXPECT_TRUE(prices.empty());
}

TEST_F(Availability, AfterALoadTheCountdownGoesOnAndThePriceIsFullUntilTheFirstTick) {
    AvailableComponent& available = NewThing(kTwoMinutes);
    AvailableComponentSystem::StartAction(available, kOwnerKey);
    // Leaves 50 of the 120 seconds. Tick 70 was priced with 69 seconds elapsed, one whole minute,
    // hence 38.
    host.Frames(70, kSecond);
    ASSERT_EQ(available.currencyInfo.value, 38);

    Holder& back = host.RoundTrip<Holder>();
    AvailableComponent& loaded = *back.GetComponent<AvailableComponent>();
    ASSERT_NE(loaded.actionTimer.Get(), nullptr);
    EXPECT_EQ(loaded.actionTimer->restTime, 50 * kSecond);
    // The price is not part of the record, so loading gives the row's full 40 although 38 had been
    // reached before the save.
    EXPECT_EQ(loaded.currencyInfo.value, 40);
    AvailableComponentSystem::ContinueAction(loaded, kOwnerKey);
    // Restarts the tick numbering, so finishedOnTick below counts from the load. The first tick
    // finds 70 seconds elapsed and brings the price back to 38; the 50 seconds left end on tick
    // 50.
    prices.clear();
    host.Frames(60, kSecond);
    EXPECT_EQ(prices.front(), 38);
    EXPECT_EQ(finishedOnTick, 50u);
    EXPECT_TRUE(loaded.isAvailable);
}

TEST_F(Availability, ARowWithoutACountdownMakesEvenALockedThingAvailableAfterALoad) {
    // isUnlock is left unset, so the thing counts as locked. StartAction is not called before the
    // load either, which leaves ContinueAction as the one call that can set isAvailable.
    thing.AddComponent<WrapUnlockComponent>();
    NewThing(kAtOnce);
    AvailableComponent& loaded = *host.RoundTrip<Holder>().GetComponent<AvailableComponent>();
    AvailableComponentSystem::ContinueAction(loaded, kOwnerKey);
    EXPECT_TRUE(loaded.isAvailable);
    EXPECT_FALSE(FeatureGroup::IsAvailable(*loaded.Parent())) << "the thing is still locked";
}

TEST_F(Availability, AStoppedCountdownStaysStoppedAfterALoad) {
    // The countdown is never started, so the record holds an idle timer, and ContinueAction must
    // not set it going.
    NewThing(kTwoMinutes);
    AvailableComponent& loaded = *host.RoundTrip<Holder>().GetComponent<AvailableComponent>();
    AvailableComponentSystem::ContinueAction(loaded, kOwnerKey);
    host.Frames(3, kSecond);
    EXPECT_FALSE(AvailableComponentSystem::HasTimer(loaded));
    EXPECT_TRUE(prices.empty());
}

TEST_F(Availability, TheRecordCarriesTheCountdownInPlace) {
    AvailableComponent& available = NewThing(kTwoMinutes);
    available.isAvailable = true;
    // The timer exists as soon as the component does, even without StartAction; the record below
    // therefore contains it.
    WrapRepeatedRestTimer& timer = *available.actionTimer.Get();
    timer.restTime = 9;
    // Taken after restTime is set, because the same bytes are expected twice in the component's
    // record: once among its children and once in place.
    const std::string timerRecord = testsupport::RecordHex(timer);
    // Members: componentsDB, configId, childrenDB (the countdown), Id, isAvailable, actionTimer (in place).
    EXPECT_EQ(testsupport::RecordHex(available), "06 FF FF FF FF 02 00 00 00 01 00 00 00 FA F3 03 " + timerRecord +
                                                     " 00 00 00 00 00 00 00 00 01 " + timerRecord);

    const AvailableComponent& loaded = *host.RoundTrip<Holder>().GetComponent<AvailableComponent>();
    EXPECT_TRUE(loaded.isAvailable);
    EXPECT_EQ(loaded.configId, kTwoMinutes);
    ASSERT_NE(loaded.actionTimer.Get(), nullptr);
    EXPECT_EQ(loaded.actionTimer->Parent(), &loaded) << "bound to the restored child, not to the copy in place";
    EXPECT_EQ(loaded.actionTimer->restTime, 9);
}

TEST_F(Availability, AcknowledgingWorksOnce) {
    ManualAvailableComponent& manual = thing.AddComponent<ManualAvailableComponent>();
    EXPECT_FALSE(ManualAvailableComponentSystem::IsManualAvailable(manual));
    // The return value tells whether this call made the change: true the first time, false once
    // the flag is set.
    EXPECT_TRUE(ManualAvailableComponentSystem::ManualAvailable(manual));
    EXPECT_FALSE(ManualAvailableComponentSystem::ManualAvailable(manual));
    thing.AddComponent<WrapUnlockComponent>().isUnlock = true;
    EXPECT_EQ(testsupport::RecordHex(manual), "04 FF FF FF FF 01 FF FF FF FF 00 00 00 00 00 00 00 00");
    EXPECT_EQ(testsupport::RecordHex(*thing.GetComponent<WrapUnlockComponent>()),
              "04 FF FF FF FF 01 FF FF FF FF 00 00 00 00 00 00 00 00");

    Holder& back = host.RoundTrip<Holder>();
    EXPECT_TRUE(back.GetComponent<ManualAvailableComponent>()->isManualAvailable);
    EXPECT_TRUE(back.GetComponent<WrapUnlockComponent>()->isUnlock);
}

TEST_F(Availability, TheStagesCombineAsTheGameAsksThem) {
    // kNone leaves the component out, kOff adds it with its flag false, and kOn adds it with its
    // flag true. An absent stage and one that is off give different answers below.
    enum Stage { kNone, kOff, kOn };
    struct Case {
        Stage unlock, available, manual;
        bool isAvailable, isManualAvailable;
    };
    // IsAvailable needs the available stage on and the unlock stage not off. IsManualAvailable
    // needs the manual stage on and neither of the others off, so a missing available stage blocks
    // the first answer but not the second.
    const Case cases[] = {
        {kNone, kNone, kNone, false, false}, {kNone, kNone, kOff, false, false}, {kNone, kNone, kOn, false, true},
        {kNone, kOff, kOn, false, false},    {kNone, kOn, kNone, true, false},   {kNone, kOn, kOn, true, true},
        {kOff, kNone, kOn, false, false},    {kOff, kOn, kOn, false, false},     {kOn, kNone, kNone, false, false},
        {kOn, kNone, kOn, false, true},      {kOn, kOff, kOn, false, false},     {kOn, kOn, kOff, true, false},
        {kOn, kOn, kOn, true, true},
    };
    for (const Case& c : cases) {
        Holder& entity = host.Scene().AddChild<Holder>();
        if (c.unlock != kNone) entity.AddComponent<WrapUnlockComponent>().isUnlock = c.unlock == kOn;
        // The flag is written directly and no countdown is started, so kAtOnce serves only as a
        // row that exists.
        if (c.available != kNone) entity.AddComponent<AvailableComponent>(kAtOnce).isAvailable = c.available == kOn;
        if (c.manual != kNone) entity.AddComponent<ManualAvailableComponent>().isManualAvailable = c.manual == kOn;
        const std::string what = "unlock " + std::to_string(c.unlock) + ", available " + std::to_string(c.available) +
                                 ", manual " + std::to_string(c.manual);
        EXPECT_EQ(FeatureGroup::IsAvailable(entity), c.isAvailable) << what;
        EXPECT_EQ(FeatureGroup::IsManualAvailable(entity), c.isManualAvailable) << what;
    }
}

} // namespace
} // namespace economy
