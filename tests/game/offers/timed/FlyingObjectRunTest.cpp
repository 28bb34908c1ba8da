/*
 * These tests follow a bonus once it has been switched on: how it ends, whether it goes back into
 * the pool, and what a save keeps of it. A test builds a fresh FlyingGame, switches bonuses on,
 * claims them after a flight or directly, and moves simulated time forward with the host's Run.
 * Results are read from three places: the pool, the countdown, and the start and stop events
 * collected by Recorded. Time passes only through those Run calls, so the order of claims, runs
 * and checks is part of what is tested. Counters and flags are sometimes set by hand to reach a
 * late state quickly.
 */
#include "game/offers/timed/FlyingObjectSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/scene/views/PeopleView.h"
#include "tests/game/offers/timed/FlyingGame.h"

namespace offers {
namespace {

using config::EFlyingObjectType;
using ::testing::ElementsAre;
using testing::FlyingGame;
using testing::kIncome;
using testing::kMoney;
using testing::kNotes;
using testing::kSale;
using testing::kSpawnMs;
using testing::kSpeedUp;
using testsupport::Recorded;

// -- The extension and the daily hold-back ----------------------------------------------------------------

TEST(FlyingObjects, AnEndedBonusOffersOneExtensionAndReturnsToThePoolOnlyAfterIt) {
    FlyingGame game;
    game.SwitchOn(kNotes);
    game.host.Run(kSpawnMs);
    ASSERT_TRUE(game.Tap(kNotes));
    // Marks the free first claim as used before claiming, so the claim below is an ordinary one
    // and its countdown is the regular 10'000 ms run off next.
    game.Bonus(kNotes).firstTimeFreeAction = true;
    game.ClaimAfterAd(kNotes);
    game.host.Run(10'000);
    ASSERT_EQ(Recorded<FlyingObjectActionStopEvent>().size(), 1u);
    EXPECT_FALSE(game.Bonus(kNotes).alreadyExtendTime) << "the extension window opens";
    EXPECT_FALSE(game.InPool(kNotes)) << "the extension window decides";

    // The bonus has already stopped here, so the extension starts a new countdown of 5'000 ms and
    // raises a second start event. A claim on a bonus that is still running would lengthen it
    // without one.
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
    // This tap succeeds only because the bonus went back into the pool by itself and flew again
    // after one spawn duration.
    ASSERT_TRUE(game.Tap(kNotes));
    game.ClaimAfterAd(kNotes);
    EXPECT_FALSE(game.InPool(kNotes));
    // The flag set by the first extension is still on, so this second full run ends straight in
    // the pool, with no extension to wait for.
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
    // Removing rewarded ads leaves the plain claim as the way to collect, and plain claims are the
    // ones the daily count sees.
    AdComponentSystem::RemoveRewardAd(game.host.Ads());
    game.SwitchOn(kMoney);
    for (const Step& step : steps) {
        game.host.Run(kSpawnMs);
        // Each tap also proves the previous round: a bonus held back too early would not have
        // flown, and the assertion would stop the test at that step.
        ASSERT_TRUE(game.Tap(kMoney)) << step.today;
        const double before = economy::NumericHelper::GetMoney();
        game.ClaimPlain(kMoney);
        // The payout is the same at every step. Reaching the limit decides whether the bonus
        // returns afterwards, not whether the current claim pays.
        EXPECT_EQ(economy::NumericHelper::GetMoney() - before, kIncome * 30);
        EXPECT_EQ(game.Today(kMoney), step.today);
        EXPECT_EQ(game.InPool(kMoney), step.inPool) << step.today;
    }
    // The money bonus is the only one switched on and it is held back, so the pool is empty and no
    // flight is being timed.
    EXPECT_FALSE(game.Reappearing());

    // A timed bonus extended once and ended at the limit is held back too.
    game.SwitchOn(kSale);
    FlyingObject& sale = game.Bonus(kSale);
    // With the extension already spent, the end of the run goes directly to the decision between
    // pool and hold-back instead of leaving the bonus out for an extension.
    sale.alreadyExtendTime = true;
    sale.firstTimeFreeAction = true;
    // Two counted claims plus the plain one below make 3, which is exactly the limit. The free
    // claim is marked as used above, otherwise this one would not be counted.
    sale.dailyTimes->times = 2;
    // Switching the bonus on put it into the pool, and here it is claimed without a flight. It has
    // to be taken out by hand, or the later pool check would find this old entry.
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
    // All three cases cover the same 30'000 ms: 10 s open and 20 s closed give 10 sales, 4 and 26
    // give 4, and a window that never opens gives none.
    const Case cases[] = {{10'000, 10}, {4'000, 4}, {0, 0}};
    for (const Case& c : cases) {
        FlyingGame game;
        game.SwitchOn(kSale);
        game.Bonus(kSale).firstTimeFreeAction = true;
        // The window opens before the claim, so the first second of the countdown already finds it
        // open and counts.
        if (c.openMs > 0) game.windows.Open(economy::WindowType::UIMain);
        FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSale));
        game.host.Run(c.openMs);
        if (c.openMs > 0) game.windows.Close(economy::WindowType::UIMain);
        // Runs out the rest of the 30 s with the window closed. A collection that kept ticking
        // here would push the count above openMs / 1'000.
        game.host.Run(30'000 - c.openMs);
        EXPECT_EQ(game.sales->count, c.sales) << c.openMs << " ms, the last tick included";
    }
}

TEST(FlyingObjects, TheNoteCollectionTapsEveryRareNoteOfTheCurrentWorldEachSecondItRuns) {
    FlyingGame game;
    // The worlds have to be entered first, because the cat searched for below is a view of a world
    // that is in place.
    ASSERT_TRUE(game.host.scene.Run(game.host.scene.EnterWorlds()).done);
    production::World& world = game.host.production.WorldOf(1);
    presentation::PeopleView* cat = nullptr;
    // Keeps the first operator visited and ignores the later ones.
    testsupport::ForEachOperator(world, [&](presentation::PeopleView& one) { cat = cat ? cat : &one; });
    ASSERT_NE(cat, nullptr) << "the first producer's cat works at its booth";
    // A rare note on the belt, and what a tap on it pays.
    const auto addNote = [&] {
        presentation::PeopleViewProductionProcessSystem::ProduceExtraRareItem(*cat);
        // The note just produced is the last one on the belt, so back() picks it even while older
        // notes are still there.
        const economy::Item& note = *testsupport::NotesOnTheBelt(world).back();
        return note.price * economy::NumericalCalculationComponent::Required().RareItemPriceMul;
    };
    const double start = economy::NumericHelper::GetMoney();

    // The two calls may run in either order. Each returns the worth of the note it has just added,
    // so the sum is the same.
    double paid = addNote() + addNote();
    game.SwitchOn(kNotes);
    game.Bonus(kNotes).firstTimeFreeAction = true;
    FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kNotes));
    // One second is one collection tick, and that single tick has to clear both notes.
    game.host.Run(1'000);
    EXPECT_EQ(production::WorldSystem::GetRareItemCount(world), 0);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), start + paid);
    // A note that arrives between ticks waits for the next one, so the second tick pays for this
    // note alone.
    paid += addNote();
    game.host.Run(1'000);
    EXPECT_EQ(production::WorldSystem::GetRareItemCount(world), 0);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), start + paid);
    // One, one and eight seconds use up the 10 s of the bonus. The note added next is deliberately
    // left out of paid, and five more seconds must not collect it.
    game.host.Run(8'000);
    addNote();
    game.host.Run(5'000);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), start + paid) << "the bonus has ended";
}

// -- Save and load ------------------------------------------------------------------------------------------

TEST(FlyingObjects, ABonusIsWrittenInItsMemberOrderWithItsChildrenInPlace) {
    FlyingGame game;
    FlyingObject& bonus = game.Bonus(kSpeedUp);
    // Setting just one of the two flags makes their bytes differ, 00 then 01, so swapping them in
    // the record would fail the comparison.
    bonus.firstTimeFreeAction = true;
    // The parts are taken from the live children, so the expected text fixes the layout around
    // them and not their contents. The switch, the timer and the daily times appear twice, once
    // among the children and once in place. Tags are written low byte first: F2 03 is 0x03F2,
    // which is 1010.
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
    // Comparing the start is enough: the count of four comes before the first child's tag, so a
    // saved reappear timer would turn the 04 into 05.
    EXPECT_THAT(testsupport::RecordHex(game.Component()),
                ::testing::StartsWith("03 01 00 00 00 FA EC 03 " + dict + " 04 00 00 00 FA 5C 1B"));
}

TEST(FlyingObjects, ALoadResumesARunningBonusFromItsSavedTimeAndPutsTheOthersBackInThePool) {
    FlyingGame game({.dailyLimit = 2});
    for (EFlyingObjectType type : {kMoney, kSpeedUp, kNotes})
        game.SwitchOn(type);
    // The money bonus is held back at the daily limit, the speed-up runs with 50 s left.
    AdComponentSystem::RemoveRewardAd(game.host.Ads());
    // Three claims reach a limit of 2, since the free first one leaves the count at 0 and the next
    // two raise it to 1 and 2.
    for (int claim = 0; claim < 3; ++claim) {
        game.Tapped(kMoney);
        game.ClaimPlain(kMoney);
    }
    ASSERT_FALSE(game.InPool(kMoney));
    game.Tapped(kSpeedUp);
    game.Bonus(kSpeedUp).firstTimeFreeAction = true;
    // With the extension marked as used, the loaded bonus can return to the pool by itself when
    // its countdown ends, which the last check relies on.
    game.Bonus(kSpeedUp).alreadyExtendTime = true;
    FlyingObjectSystem::ClaimActionAdReward(game.Bonus(kSpeedUp));
    game.host.Run(40'000);
    ASSERT_EQ(game.Left(kSpeedUp), 50'000);
    // The speed-up claim has already raised a start event. Clearing the record here makes the
    // single start counted after the load the load's own.
    FlyingGame::Clear();

    FlyingObjectComponent& loaded = game.host.production.feature.RoundTrip<FlyingObjectComponent>();
    const FlyingObject& money = *FlyingObjectComponentSystem::GetChild(loaded, kMoney);
    EXPECT_TRUE(money.firstTimeFreeAction);
    EXPECT_EQ(money.dailyTimes->times, 2);
    EXPECT_EQ(money.dailyTimes->maxTimes, 2);
    // The placement name is not among the saved members of a bonus, so the load has to fill it in
    // again from the tables.
    EXPECT_EQ(money.adRewardEvent,
              economy::LoadedTables().Get<config::TbAdEventConfig>()->FlyingObjectFreeMoneyAdReward);
    // Types 1 and 3 are the money and note bonuses. Type 2 is still running, and the sale bonus
    // was never switched on, so neither is in the pool.
    EXPECT_THAT(loaded.tempFlyingObjects, ElementsAre(1, 3)) << "held back no more; the running one stays out";
    EXPECT_FALSE(FlyingObjectSystem::IsActivate(*FlyingObjectComponentSystem::GetChild(loaded, kSale)));
    const FlyingObject& speedUp = *FlyingObjectComponentSystem::GetChild(loaded, kSpeedUp);
    EXPECT_TRUE(speedUp.alreadyExtendTime);
    EXPECT_TRUE(FlyingObjectSystem::IsRunning(speedUp));
    // Resuming counts as a start, so code that follows these events learns of the running bonus
    // after a load, and the event carries the loaded object.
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
