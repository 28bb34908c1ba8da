/*
 * Plays the rules of the production worlds on a freshly started game and reads the outcome back
 * from the systems, the wallet and the recorded events. The fixture starts the game, enters the
 * worlds and then empties the records, so a test counts events from zero. Time moves when a test
 * runs frames of a stated length, which drives timers, waiting coroutines and income. The records,
 * the slow handler's counter and the installed note view port live outside the fixture, so they
 * have to be cleared or put back between tests. A new game's wallet holds 100 money, and the
 * expected balances build on that.
 */
#include "game/production/world/WorldSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/feature/AccumulateSecondComponent.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/NoteViewPort.h"
#include "game/production/world/WorldEvents.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"

namespace production {
namespace {

using config::CurrencyType;
using testsupport::Recorded;

// Frame lengths are in milliseconds, so Frames(90, kSecond) is a minute and a half of game time.
constexpr int64_t kSecond = 1000;

// A handler of the world reset that takes three frames, as a view that loads would.
int32_t slowHandlerDone = 0;

// Suspends inside an event handler, which lets the reset test tell a publisher that waits for its
// handlers from one that merely starts them.
class SlowWorldResetHandler final : public framework::AEvent<WorldResetEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, WorldResetEvent) override {
        // The 300 ms run out on the third of the 100 ms frames the reset test plays; after two
        // frames, at 200 ms, the handler is still waiting.
        co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), 300);
        // Reached after the wait, so the counter shows handlers that finished, not handlers that
        // started.
        ++slowHandlerDone;
    }
};

using WorldRecords =
    testsupport::RecordsOf<WorldUnlockEvent, WorldUnlockFeatureEvent, WorldSaleMoneyRefreshEvent, ShowWorldEvent,
                           HideWorldEvent, WorldResetEvent, GetStarsSpawnEvent, StarAdDailyTimesResetEvent>;

// The slow handler and the recorders go into one class list, so a WorldResetEvent reaches both.
framework::ClassList WorldClasses() {
    framework::ClassList classes;
    classes.AddEvent<SlowWorldResetHandler>();
    classes.Append(WorldRecords::Classes());
    return classes;
}

// The helpers look entities up anew on each call instead of storing them: a reset replaces a
// world's lines, and a reference kept across it would dangle.
class Worlds : public ::testing::Test {
protected:
    // Entering the worlds has to finish before the counter and the records are cleared, or what it
    // published would be added to the tests' own event counts.
    Worlds() {
        host.NewGame();
        EXPECT_TRUE(host.Run(host.EnterWorlds()).done);
        slowHandlerDone = 0;
        Clear();
    }
    // The records are static and outlive the fixture, hence the clearing on the way out too.
    ~Worlds() override { Clear(); }
    static void Clear() { WorldRecords::Clear(); }

    [[nodiscard]] World& WorldOf(int32_t id) const { return host.WorldOf(id); }
    [[nodiscard]] ProductionLineComponent& Lines(int32_t world = 1) const {
        return *WorldOf(world).GetComponent<ProductionLineComponent>();
    }
    // Goes from the world's first line to that line's first producer and dereferences both without
    // a check, so both must exist. They may be locked: tests use this to ask for the lock state
    // and the price.
    [[nodiscard]] Producer& First(int32_t world = 1) const {
        return *ProducerComponentSystem::GetFirstChild(
            ProductionLineSystem::GetProducerComponent(*ProductionLineComponentSystem::GetFirstChild(Lines(world))));
    }
    // Money travels in the double field and gems in the integer field; the field that does not
    // belong to the currency stays 0. Both amounts are added to what the wallet holds, so
    // Give(4e7) in a new game makes 4e7 + 100.
    static void Give(double money, int32_t gems = 0) {
        economy::NumericHelper::AddCurrency({CurrencyType::Money, money, 0});
        economy::NumericHelper::AddCurrency({CurrencyType::Gem, 0, gems});
    }
    testsupport::SceneHost host{MS_TEST_PATH(MS_STUDIO_CONTENT), WorldClasses()};
};

// -- The list, unlocking and switching ---------------------------------------------------------------------

TEST_F(Worlds, TheMultiplierGrowsWithTheWorldAndItsResets) {
    // The expected values follow 10 ^ (WorldBaseMul x (WorldIdMul x (world - 1) + WorldResetMul x
    // resets)). World 3 after two resets has the exponent 1 x (2 x 2 + 1 x 2) = 6, so 1e6; world 1
    // without a reset has 0, so 1.
    struct Case {
        int32_t world, resets;
        double mul;
    };
    // WorldBaseMul 1, WorldIdMul 2, WorldResetMul 1.
    const Case cases[] = {{1, 0, 1}, {1, 1, 10}, {2, 0, 100}, {3, 0, 1e4}, {3, 2, 1e6}};
    for (const Case& c : cases) {
        // Writing the count directly leaves out a reset's price and rebuilding, which play no part
        // in the multiplier.
        WorldOf(c.world).GetComponent<economy::WrapResetComponent>()->reset = c.resets;
        EXPECT_EQ(WorldSystem::GetMulValue(WorldOf(c.world)), c.mul) << c.world << " " << c.resets;
    }
}

TEST_F(Worlds, AWorldUnlocksForItsPriceWithoutItsFirstLine) {
    EXPECT_EQ(WorldSystem::GetUnlockCost(WorldOf(2)).doubleValue, 4e7);
    EXPECT_EQ(WorldSystem::GetUnlockCost(WorldOf(3)).doubleValue, 2e12);
    // The starting 100 money is far below 4e7. A refused unlock must publish nothing, or listeners
    // would react to a world that is still locked.
    EXPECT_FALSE(WorldComponentSystem::UnlockChild(host.production.Worlds(), 2));
    EXPECT_TRUE(Recorded<WorldUnlockEvent>().empty());
    // The next world is named even while it cannot be paid for, whereas switching to it needs the
    // unlock.
    EXPECT_EQ(WorldComponentSystem::GetNextUnlockChild(host.production.Worlds()), &WorldOf(2));
    EXPECT_FALSE(WorldComponentSystem::CanSwitchToNextWorld(host.production.Worlds()));

    Give(4e7);
    ASSERT_TRUE(WorldComponentSystem::UnlockChild(host.production.Worlds(), 2));
    // 100 + 4e7 - 4e7: the price is taken once, and the refused attempt before it took nothing.
    EXPECT_EQ(economy::NumericHelper::GetMoney(), 100);
    EXPECT_EQ(Recorded<WorldUnlockEvent>().size(), 1u);
    EXPECT_FALSE(WorldComponentSystem::UnlockChild(host.production.Worlds(), 2));
    // Buying a world opens no line in it. The first one is opened by UnlockFirstChild once the
    // world has been entered.
    EXPECT_FALSE(ProductionLineSystem::IsUnlock(*ProductionLineComponentSystem::GetFirstChild(Lines(2))));
    EXPECT_EQ(WorldComponentSystem::GetLastUnlockChild(host.production.Worlds()), &WorldOf(2));

    // The unlock window moves to the new world; its first producer is then free.
    EXPECT_TRUE(WorldComponentSystem::CanSwitchToNextWorld(host.production.Worlds()));
    // The old world is hidden while it is still current and the new one shown after the switch, so
    // at no point are both on view.
    WorldSystem::Hide(WorldOf(1));
    WorldComponentSystem::SetLastUnlockAsCurrent(host.production.Worlds());
    WorldSystem::Show(WorldOf(2));
    EXPECT_TRUE(WorldSystem::IsCurrent(WorldOf(2)));
    // The price is 0, so the 100 money left after buying the world is no obstacle to its first
    // producer.
    EXPECT_EQ(ProducerSystem::GetUnlockCost(First(2)).doubleValue, 0);
    WorldSystem::UnlockFirstChild(WorldOf(2));
    EXPECT_TRUE(ProducerSystem::IsUnlock(First(2)));
    EXPECT_TRUE(WorldComponentSystem::CanSwitchToPreWorld(host.production.Worlds()));
    // World 2 is now the last unlocked one, so the way back is open and the way on is closed.
    EXPECT_FALSE(WorldComponentSystem::CanSwitchToNextWorld(host.production.Worlds()));
    // SetNextAsCurrent goes by the order of the worlds and does not ask for the unlock: it enters
    // world 3 although CanSwitchToNextWorld has just said no. A caller that cares has to ask
    // first.
    EXPECT_TRUE(WorldComponentSystem::SetNextAsCurrent(host.production.Worlds()));
    // World 3 is the last, so the second call returns false and leaves the current world as it
    // was.
    EXPECT_FALSE(WorldComponentSystem::SetNextAsCurrent(host.production.Worlds()));
    EXPECT_TRUE(WorldSystem::IsCurrent(WorldOf(3)));
}

TEST_F(Worlds, AHiddenWorldIsPaidItsIncomeForTheSecondsItWasHidden) {
    // The first showing has no hidden time behind it, so the pot stays at 0.
    WorldSystem::Show(WorldOf(1));
    EXPECT_EQ(WorldOf(1).saleMoney, 0);
    WorldSystem::UnlockFirstChild(WorldOf(1));
    // Has to come before the world is hidden, since the income expected below is that of this
    // producer.
    ProducerSystem::ManualAvailable(First());

    WorldSystem::Hide(WorldOf(1));
    EXPECT_EQ(Recorded<HideWorldEvent>().size(), 1u);
    // Ninety frames of one second each make the 90 hidden seconds, worth 90 x 3 = 270.
    host.Frames(90, kSecond);
    WorldSystem::Show(WorldOf(1));
    // Producer 1 at level 1: 3 money a second.
    EXPECT_EQ(WorldOf(1).saleMoney, 90 * 3);
    EXPECT_EQ(Recorded<ShowWorldEvent>().size(), 2u);
    // Shown again at once: nothing more.
    WorldSystem::Show(WorldOf(1));
    // The hidden time was used up by the showing before. If it were not, this call would pay the
    // 270 again and the pot would hold 540.
    EXPECT_EQ(WorldOf(1).saleMoney, 90 * 3);
}

TEST_F(Worlds, ThePotKeepsFractionsAndIsPaidIntoTheWalletRounded) {
    // As a player who never had money would stand.
    auto& stats = *host.Scene().GetComponent<economy::GameStatsComponent>();
    // Find gives null when the flag was never stored, and then there is nothing to reset.
    if (bool* flag = stats.boolDict->Find(static_cast<int32_t>(economy::GameStatsType::HasGotMoney))) *flag = false;
    WorldSystem::AddMoney(WorldOf(1), 1.25);
    WorldSystem::AddMoney(WorldOf(1), 1.25);
    // 1.25 and 2.5 are exact in binary, so plain equality holds here.
    EXPECT_EQ(WorldOf(1).saleMoney, 2.5);
    // Counts the payments into the pot, not the money: two calls, whatever their amounts.
    EXPECT_EQ(WorldOf(1).saleTimes, 2);
    EXPECT_TRUE(economy::GameStatsComponentSystem::GetBool(stats, economy::GameStatsType::HasGotMoney));
    EXPECT_EQ(Recorded<WorldSaleMoneyRefreshEvent>().size(), 2u);

    // The caller gets the unrounded 2.5; the rounding happens on the way into the wallet, as the
    // next check shows.
    EXPECT_EQ(WorldSystem::ClearMoney(WorldOf(1)), 2.5);
    EXPECT_EQ(economy::NumericHelper::GetMoney(), 102); // 102.5 to even
    EXPECT_EQ(WorldOf(1).saleMoney, 0);
    EXPECT_EQ(WorldOf(1).saleTimes, 0);
    EXPECT_EQ(WorldSystem::ClearMoney(WorldOf(1)), 0);
    EXPECT_EQ(economy::NumericHelper::GetMoney(), 102);
    // Two events for the payments and two for the clearings: clearing an empty pot publishes one
    // as well.
    EXPECT_EQ(Recorded<WorldSaleMoneyRefreshEvent>().size(), 4u);
}

TEST_F(Worlds, ALoadStartsInTheFirstWorldWithEmptyPotsAndTheOffersState) {
    // Everything set up here is either kept or dropped by the load: an unlock, the current world,
    // a pot of 50, one use of the star offer, and an activated offer for world 2.
    Give(4e7);
    WorldComponentSystem::UnlockChild(host.production.Worlds(), 2);
    WorldComponentSystem::SetNextAsCurrent(host.production.Worlds());
    WorldSystem::AddMoney(WorldOf(2), 50);
    WorldSystem::GetAddStar(WorldOf(2));
    // Asserted, since the check on the offer after the load would mean nothing if it had not been
    // activated before.
    ASSERT_TRUE(WorldComponentSystem::WorldUnlockFeatureActivate(host.production.Worlds(), 10, 5));

    // Saves and loads the component. The lookups below go through WorldOf again, so they read the
    // state after the load.
    host.production.feature.RoundTrip<WorldComponent>();
    EXPECT_TRUE(WorldSystem::IsCurrent(WorldOf(1)));
    EXPECT_TRUE(WorldSystem::IsUnlock(WorldOf(2)));
    EXPECT_EQ(WorldComponentSystem::GetLastUnlockChild(host.production.Worlds()), &WorldOf(2));
    EXPECT_EQ(WorldOf(2).saleMoney, 0);
    // The three stars of the one use survive, as do the use itself and the daily maximum of 5,
    // while the pot of 50 is gone.
    EXPECT_EQ(WorldSystem::GetStar(WorldOf(2)), 3);
    EXPECT_EQ(WorldOf(2).starDailyTimes->times, 1);
    EXPECT_EQ(WorldOf(2).starDailyTimes->maxTimes, 5);
    EXPECT_NE(WorldOf(2).uiUpgradeGetStarsFeatureComponent.Get(), nullptr);
    // No reappear wait runs after a load.
    EXPECT_FALSE(economy::WrapRepeatedTimerSystem::HasTimer(*WorldOf(2).getStarsRepeatedTimer.Get()));
    EXPECT_TRUE(WorldComponentSystem::IsWorldUnlockFeatureActivate(host.production.Worlds(), 2));
    EXPECT_FALSE(WorldComponentSystem::IsWorldUnlockFeatureActivate(host.production.Worlds(), 3));
    EXPECT_NE(WorldOf(2).GetComponent<economy::AccumulateSecondComponent>(), nullptr);
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

TEST_F(Worlds, TheSecondWorldsOfferOpensBeforeTheThirdsOnALaterCall) {
    // Rows 29 (producer 10, level 5) and 32 (producer 20, level 10).
    EXPECT_FALSE(WorldComponentSystem::WorldUnlockFeatureActivate(host.production.Worlds(), 9, 50));
    // Producer 20 at level 10 satisfies both rows, yet one call opens one offer. The third world's
    // needs the same call again.
    EXPECT_TRUE(WorldComponentSystem::WorldUnlockFeatureActivate(host.production.Worlds(), 20, 10));
    EXPECT_FALSE(WorldComponentSystem::IsWorldUnlockFeatureActivate(host.production.Worlds(), 3));
    EXPECT_TRUE(WorldComponentSystem::WorldUnlockFeatureActivate(host.production.Worlds(), 20, 10));
    EXPECT_TRUE(WorldComponentSystem::IsWorldUnlockFeatureActivate(host.production.Worlds(), 3));
    // Both offers are open by now, so the call finds nothing to do and adds no third event.
    EXPECT_FALSE(WorldComponentSystem::WorldUnlockFeatureActivate(host.production.Worlds(), 20, 10));
    EXPECT_EQ(Recorded<WorldUnlockFeatureEvent>().size(), 2u);
    EXPECT_FALSE(WorldComponentSystem::IsWorldUnlockFeatureActivate(host.production.Worlds(), 1));
}

// -- Rare notes ---------------------------------------------------------------------------------------------

// Note views that play a tap over one frame before the note is collected.
class TappedNotes final : public NoteViewPort {
public:
    // A note whose configId is 0 counts as having no view, which gives the test a way to take the
    // view from a single note.
    [[nodiscard]] bool HasView(const economy::Item& note) const override { return note.configId != 0; }
    async::Task<> Tap(economy::Item& note) override {
        // The note can be disposed during the wait below, so it is held through an EntityRef and
        // looked up again afterwards. The plain reference must not be used past the co_await.
        framework::EntityRef<economy::Item> item(note);
        // Counted before the wait, so a test can see the tap before any frame has run.
        ++taps;
        co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), 100);
        economy::Item* live = item.Get();
        // The world is looked up after the wait as well, so the note goes to the world that is
        // current when the tap ends.
        World* world = live ? WorldSystem::GetCurrentWorld(*framework::EntitySceneHelper::DomainScene(*live)) : nullptr;
        if (world) WorldSystem::CollectRareNote(*world, *live);
    }
    int32_t taps = 0;
};

TEST_F(Worlds, AutoCollectTapsEveryShownNoteOnceAndPaysItsPriceTenTimes) {
    auto installed = std::make_unique<TappedNotes>();
    // Install takes ownership of the port, so the reference for reading the taps is taken before
    // the pointer is moved away.
    TappedNotes& notes = *installed;
    // Install hands back the port used before. It goes back in at the end, as the installed one is
    // shared beyond this test.
    auto replaced = NoteViews::Install(std::move(installed));
    WorldSystem::UnlockFirstChild(WorldOf(1));
    framework::Entity& view = host.Scene().AddChild<People>(1);
    for (int i = 0; i < 3; ++i)
        ProducerSystem::GenRareItem(First(), view);
    ASSERT_EQ(WorldSystem::GetRareItemCount(WorldOf(1)), 3);
    // A note without a view is left where it is.
    WorldOf(1).itemQueue.front()->configId = 0;

    // While a collection runs, another returns at once.
    WorldOf(1).isAutoCollectNote = true;
    // The flag was raised by hand, so this call has to leave without a tap. It is lowered again
    // below for the real collection.
    WorldSystem::AutoCollectNote(WorldOf(1));
    EXPECT_EQ(notes.taps, 0);
    WorldOf(1).isAutoCollectNote = false;

    WorldSystem::AutoCollectNote(WorldOf(1));
    // Three notes less the one without a view. Both taps have started inside the call, though
    // neither note is collected yet.
    EXPECT_EQ(notes.taps, 2);
    // The flag is down although both taps still wait for their 100 ms: it does not cover the time
    // a tap takes to play.
    EXPECT_FALSE(WorldOf(1).isAutoCollectNote);
    host.Frames(1, 100);
    // The frame of 100 ms ends both waits, and the note without a view is the one left.
    EXPECT_EQ(WorldSystem::GetRareItemCount(WorldOf(1)), 1);
    // Each note priced 3 pays 30.
    EXPECT_EQ(economy::NumericHelper::GetMoney(), 100 + 2 * 30);
    auto& stats = *host.Scene().GetComponent<economy::GameStatsComponent>();
    EXPECT_TRUE(economy::GameStatsComponentSystem::GetBool(stats, economy::GameStatsType::HasClickRareItem));
    NoteViews::Install(std::move(replaced));
}

// -- Reset ----------------------------------------------------------------------------------------------------

// Rare notes end in more ways than a tap or a sale: an operator that stops production disposes its notes
// where they ride. The world's queue drops those as it takes the next rare note, or their handles would keep
// their memory for as long as the world goes without a rare note tapped.
TEST_F(Worlds, TheRareNoteQueueDropsNotesDisposedElsewhereAsItTakesTheNext) {
    WorldSystem::UnlockFirstChild(WorldOf(1));
    framework::Entity& view = host.Scene().AddChild<People>(1);
    for (int i = 0; i < 3; ++i)
        ProducerSystem::GenRareItem(First(), view)->Dispose();
    // The count already reads 0 for disposed notes, so it cannot show whether their handles are
    // gone. The size of the queue, checked below, can.
    ASSERT_EQ(WorldSystem::GetRareItemCount(WorldOf(1)), 0);
    ProducerSystem::GenRareItem(First(), view);
    EXPECT_EQ(WorldOf(1).itemQueue.size(), 1u);
    EXPECT_EQ(WorldSystem::GetRareItemCount(WorldOf(1)), 1);
}

TEST_F(Worlds, AResetNeedsEveryLineAndProducerAndItsPrice) {
    // 10 ^ (WorldResetBaseMul x (WorldResetIdMul x 0 + WorldResetTimesMul x 1)).
    EXPECT_EQ(WorldSystem::GetResetCost(WorldOf(1)).doubleValue, 1e4);
    EXPECT_EQ(WorldSystem::GetResetCost(WorldOf(2)).doubleValue, 1e9);
    // Far more than the 1e4 needed, so the refusal comes from the lines and producers that are
    // missing, not from the price.
    Give(1e9);
    EXPECT_FALSE(WorldSystem::CanReset(WorldOf(1)));
    auto refused = WorldSystem::Reset(WorldOf(1));
    // A refusal never suspends: the task is complete on return, and its result can be read without
    // running a frame.
    ASSERT_TRUE(refused.IsCompleted());
    // Reads the result straight from the awaiter, which is valid because the task has completed.
    // The task is moved from and must not be used afterwards.
    EXPECT_FALSE(std::move(refused).operator co_await().await_resume());
    EXPECT_EQ(WorldSystem::GetReset(WorldOf(1)), 0);
    EXPECT_TRUE(Recorded<WorldResetEvent>().empty());
}

TEST_F(Worlds, AResetRebuildsTheWorldAndWaitsForEveryHandlerBeforeItsFirstLineOpens) {
    host.production.AcquireEverything(1);
    WorldSystem::Show(WorldOf(1));
    WorldSystem::GetAddStar(WorldOf(1));
    // Held as an EntityRef, which turns null once the old lines are disposed; a plain reference
    // would dangle after the reset.
    const framework::EntityRef<ProductionLineComponent> oldLines(Lines(1));
    ASSERT_TRUE(WorldSystem::CanReset(WorldOf(1)));
    const double money = economy::NumericHelper::GetMoney();
    const framework::EntityRef<World> heldThrough(WorldOf(1));

    // The call runs up to its first suspension. Price, count and rebuilding are done by then, so
    // the checks below need no frame; the first line waits for the handlers.
    auto reset = WorldSystem::Reset(WorldOf(1));
    EXPECT_FALSE(reset.IsCompleted());
    // The price is that of the first reset, 1e4, taken before the count rises and makes the next
    // one dearer.
    EXPECT_EQ(economy::NumericHelper::GetMoney(), money - 1e4);
    EXPECT_EQ(WorldSystem::GetReset(WorldOf(1)), 1);
    EXPECT_EQ(WorldSystem::GetMulValue(WorldOf(1)), 10);
    EXPECT_EQ(oldLines.Get(), nullptr);
    // Rebuilt as new: every line locked, the stars at 0, no first line yet.
    EXPECT_FALSE(ProductionLineSystem::IsUnlock(*ProductionLineComponentSystem::GetFirstChild(Lines(1))));
    EXPECT_EQ(WorldSystem::GetStar(WorldOf(1)), 0);
    EXPECT_EQ(Recorded<WorldResetEvent>().size(), 1u);

    // 200 of the slow handler's 300 ms. The first producer has to stay locked until the handler is
    // through.
    host.Frames(2, 100);
    EXPECT_FALSE(reset.IsCompleted());
    EXPECT_FALSE(ProducerSystem::IsUnlock(First()));
    host.Frames(1, 100);
    ASSERT_TRUE(reset.IsCompleted());
    EXPECT_TRUE(std::move(reset).operator co_await().await_resume());
    EXPECT_EQ(slowHandlerDone, 1);
    EXPECT_TRUE(ProducerSystem::IsUnlock(First()));
    // The world keeps its unlock, its offers and the day's uses.
    EXPECT_TRUE(WorldSystem::IsUnlock(WorldOf(1)));
    EXPECT_EQ(WorldOf(1).starDailyTimes->times, 1);
    // The next reset costs more.
    EXPECT_EQ(WorldSystem::GetResetCost(WorldOf(1)).doubleValue, 1e8);
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});

    // The reset keeps its count of the world's handles: one held through it outlives the world.
    WorldOf(1).Dispose();
    EXPECT_EQ(heldThrough.Get(), nullptr);
}

// -- Stars and the get-stars offer ----------------------------------------------------------------------

TEST_F(Worlds, TheGetStarsOfferAddsThreeStarsCountsItsDailyUsesAndHidesForItsWait) {
    World& world = WorldOf(1);
    auto& times = *world.starDailyTimes.Get();
    auto& wait = *world.getStarsRepeatedTimer.Get();
    // Each round spends one of the day's five uses and then waits until the offer is back, so the
    // next round starts without a running timer.
    for (int32_t use = 1; use <= 5; ++use) {
        EXPECT_FALSE(economy::WrapDailyTimesSystem::IsMax(times));
        WorldSystem::GetAddStar(world);
        EXPECT_EQ(WorldSystem::GetStar(world), 3 * use);
        EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(wait));
        // A use while the wait runs does not start it again.
        host.Frames(100, kSecond);
        // Called 100 s into the wait. Had it started the wait again, the 200 s that follow would
        // count from here instead of adding up to 300 s since the use.
        WorldSystem::StartGetStarsTimeReappear(world);
        host.Frames(200, kSecond);
        EXPECT_FALSE(economy::WrapRepeatedTimerSystem::HasTimer(wait)) << use;
        EXPECT_EQ(Recorded<GetStarsSpawnEvent>().size(), static_cast<size_t>(use));
    }
    EXPECT_TRUE(economy::WrapDailyTimesSystem::IsMax(times));
    // With advertisements the offer has no daily limit.
    WorldSystem::AdAddStar(world);
    // Five uses of three stars and one advertisement of three more: 15 + 3. The day's count stays
    // at 5.
    EXPECT_EQ(WorldSystem::GetStar(world), 18);
    EXPECT_EQ(times.times, 5);

    framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::DailyMidnightCycleEvent{});
    EXPECT_EQ(times.times, 0);
    // A single midnight event resets the uses in each of the three worlds, hence three records.
    EXPECT_EQ(Recorded<StarAdDailyTimesResetEvent>().size(), 3u);
}

TEST_F(Worlds, StarsComeOnePerProducerStarAndAStarRewardGoesToEveryWorld) {
    WorldSystem::UnlockFirstChild(WorldOf(1));
    Give(1e6);
    // Four level-ups bring the producer its first star, and the world gains one star with it.
    for (int i = 0; i < 4; ++i)
        ProducerSystem::LevelUp(First());
    EXPECT_EQ(WorldSystem::GetStar(WorldOf(1)), 1);

    WorldSystem::MusicalCoinAddStar(WorldOf(2), 0);
    EXPECT_EQ(WorldSystem::GetStar(WorldOf(2)), 0);
    config::DocReward reward;
    reward.Type = config::ERewardType::Star;
    reward.Count = 2;
    GrantStars(host.Scene(), reward);
    // The star from the producer and the two of the reward. Worlds 2 and 3 are still locked and
    // get the two as well.
    EXPECT_EQ(WorldSystem::GetStar(WorldOf(1)), 3);
    EXPECT_EQ(WorldSystem::GetStar(WorldOf(2)), 2);
    EXPECT_EQ(WorldSystem::GetStar(WorldOf(3)), 2);
}

} // namespace
} // namespace production
