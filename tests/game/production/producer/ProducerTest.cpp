/*
 * Drives producers through their life, from unlock and countdown to levels, stars, cats, resets,
 * item making and saving, and checks the exact numbers the tables yield. Most tests begin with
 * Working(), which hands back producer 1 already unlocked and acknowledged, then call the systems
 * directly and read the result from components, the wallet and the names in EventLog(). Game time
 * passes when a test runs frames through host.feature, so a countdown stands still between calls.
 * The wallet, the event log, catsCounted and the random generator carry over from step to step
 * within a test, which is why they are emptied, cleared or reseeded right before an exact
 * comparison. Two derived fixtures replace a single table before the host is built.
 */
#include "game/production/producer/ProducerSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/seat/Sit.h"
#include "game/production/world/RewardedAdPort.h"
#include "game/production/world/WorldLookups.h"
#include "tests/game/production/producer/ProducerFixture.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPorts.h"

namespace production {
namespace {

using namespace producertest;
using testsupport::Recorded;
// -- Unlock, availability and acknowledgement ------------------------------------------------------------

TEST_F(Producers, TheFirstProducerOfTheCurrentWorldIsFreeAndNoOtherIs) {
    // The expected costs are the formula rounded to the nearest whole number. Producer 2 on floor
    // 2 gives 3.4^3 x 2 x 1.25 = 98.26, so 98; producer 11 gives 3.4^7 x 2 x 2.25 x 100 =
    // 2363550.76, so 2363551; producer 1 seen from world 2 gives 3.4^2 x 2 = 23.12, so 23. The two
    // zeros are the first producer of whichever world is current.
    struct Case {
        int32_t current;
        int32_t world, line, producer;
        double cost;
    };
    // Producer 1 (floor 1) and 11 (floor 6, world 2): 3.4 ^ (floor + 1) x 2 x (0.25 (floor - 1) + 1) x 100^(w-1).
    const Case cases[] = {
        {1, 1, 1, 1, 0}, {1, 1, 1, 2, 98}, {1, 2, 5, 11, 2'363'551}, {2, 2, 5, 11, 0}, {2, 1, 1, 1, 23}};
    for (const Case& c : cases) {
        // The current world carries over from the previous case, so it is wound back to the first
        // before stepping on. Without this the last case, the second in a row with world 2
        // current, would step on from world 2.
        WorldComponentSystem::SetFirstAsCurrent(host.Worlds());
        if (c.current == 2) WorldComponentSystem::SetNextAsCurrent(host.Worlds());
        EXPECT_EQ(ProducerSystem::GetUnlockCost(ProducerOf(c.line, c.producer, c.world)).doubleValue, c.cost)
            << "producer " << c.producer << " with world " << c.current << " current";
    }
}

TEST_F(Producers, AProducerWaitsForItsPredecessorWhateverTheWallet) {
    // Far more than the 98 that producer 2 costs, so the refusals below can come from the missing
    // predecessor and not from the price.
    Give(1e9);
    EXPECT_FALSE(ProducerComponentSystem::CanUnlockChild(ListOf(1), 2));
    EXPECT_FALSE(ProducerComponentSystem::UnlockChild(ListOf(1), 2));
    EXPECT_TRUE(ProducerComponentSystem::UnlockChild(ListOf(1), 1));
    EXPECT_TRUE(ProducerComponentSystem::CanUnlockChild(ListOf(1), 2));
    // Asking again for a producer that is already unlocked is refused, although the same call has
    // just succeeded.
    EXPECT_FALSE(ProducerComponentSystem::UnlockChild(ListOf(1), 1));
}

TEST_F(Producers, WithoutACountdownTheProducerIsAvailableBeforeItsUnlockIsTold) {
    ProducerComponentSystem::UnlockFirstChild(ListOf(1));
    // The whole log is compared, so the order counts: a listener to the unlock event already finds
    // the producer available.
    EXPECT_EQ(EventLog(),
              (std::vector<std::string>{"ProducerAvailableEvent", "ProducerUnlockEvent", "UnlockFirstProducer"}));
    Producer& first = ProducerOf(1, 1);
    EXPECT_TRUE(ProducerSystem::IsAvailable(first));
    // Available and acknowledged are separate stages. The second waits for ManualAvailable, which
    // nothing has called here.
    EXPECT_FALSE(ProducerSystem::IsManualAvailable(first));
    ASSERT_NE(first.GetComponent<ProductionListComponent>(), nullptr);
    EXPECT_EQ(first.GetComponent<ProductionListComponent>()->itemId, 1);
}

TEST_F(Producers, TheAcknowledgementIsToldOnce) {
    Producer& first = Working();
    // Working() has acknowledged the producer already, so a second call returns false and
    // publishes nothing. The world's own check of its first child must stay silent for the same
    // reason.
    EXPECT_FALSE(ProducerSystem::ManualAvailable(first));
    EXPECT_TRUE(EventLog().empty());
    WorldSystem::CheckFirstChildManual(host.WorldOf(1));
    EXPECT_TRUE(EventLog().empty());
}

TEST_F(Producers, AWaitingFirstProducerIsAskedForAgainWhenItsWorldIsShown) {
    ProducerComponentSystem::UnlockFirstChild(ListOf(1));
    // Drops the events of the unlock itself, so that the request seen next can come from Show
    // alone.
    EventLog().clear();
    WorldSystem::Show(host.WorldOf(1));
    EXPECT_EQ(EventLog(), std::vector<std::string>{"UnlockFirstProducer"});
}

TEST_F(Producers, TheCountdownEndsAfterItsTimeAndGemsOrAnAdvertisementEndItAtOnce) {
    Working();
    Give(1e6);
    // Producer 2 waits 10 s, or 1 gem.
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ListOf(1), 2));
    Producer& second = ProducerOf(1, 2);
    // With a countdown ProducerAvailableEvent is told at the unlock, while IsAvailable is still
    // false, and once more when the wait is over. The event by itself therefore does not prove
    // that the producer can work; ask IsAvailable.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"ProducerAvailableEvent", "ProducerUnlockEvent"}));
    EXPECT_FALSE(ProducerSystem::IsAvailable(second));

    // No gems: the price is not paid and nobody is told.
    EventLog().clear();
    ProducerSystem::OnGemAvailable(second);
    EXPECT_FALSE(ProducerSystem::IsAvailable(second));
    EXPECT_TRUE(EventLog().empty());

    // Nine seconds and then one more pin the end of the 10 s wait to its exact second. The refused
    // gem payment above must not have shortened it.
    host.feature.Frames(9, kSecond);
    EXPECT_FALSE(ProducerSystem::IsAvailable(second));
    host.feature.Frame(kSecond);
    EXPECT_TRUE(ProducerSystem::IsAvailable(second));
    EXPECT_EQ(EventLog(), std::vector<std::string>{"ProducerAvailableEvent"});
}

TEST_F(Producers, GemsAndAdvertisementsEndTheWait) {
    Working();
    // One gem is the exact price of ending the wait, so the balance of 0 below shows that it was
    // taken once.
    Give(1e6, 1);
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ListOf(1), 2));
    Producer& second = ProducerOf(1, 2);
    EventLog().clear();
    ProducerSystem::OnGemAvailable(second);
    EXPECT_TRUE(ProducerSystem::IsAvailable(second));
    EXPECT_EQ(economy::NumericHelper::GetGem(), 0);
    EXPECT_EQ(EventLog(), std::vector<std::string>{"ProducerAvailableEvent"});
    // Twelve seconds run past the original 10 s countdown. The log still holds one entry, so a
    // wait ended by gems does not end a second time when its time would have come.
    host.feature.Frames(12, kSecond);
    EXPECT_EQ(EventLog().size(), 1u);

    // Line 2's first producer, after an advertisement.
    ProductionLineSystem::Unlock(Line(2), Lines());
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ListOf(2), 3));
    EventLog().clear();
    ProducerSystem::OnAdAvailable(ProducerOf(2, 3));
    EXPECT_TRUE(ProducerSystem::IsAvailable(ProducerOf(2, 3)));
    EXPECT_EQ(EventLog(), std::vector<std::string>{"ProducerAvailableEvent"});
}

TEST_F(Producers, ASavedCountdownGoesOnFromWhereItStood) {
    Working();
    Give(1e6);
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ListOf(1), 2));
    // Four seconds before the save and six after it make up the 10 s. A countdown that restarted
    // on loading would still be running at the last check, and one that was dropped would fail the
    // check a second earlier.
    host.feature.Frames(4, kSecond);

    host.feature.RoundTrip<WorldComponent>();
    // Looked up after the round trip, so the checks read the loaded producer and not a reference
    // taken before the save.
    Producer& second = ProducerOf(1, 2);
    EXPECT_TRUE(ProducerSystem::IsUnlock(second));
    host.feature.Frames(5, kSecond);
    EXPECT_FALSE(ProducerSystem::IsAvailable(second));
    host.feature.Frame(kSecond);
    EXPECT_TRUE(ProducerSystem::IsAvailable(second));
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

// -- Level-up, stars, cats and reset -----------------------------------------------------------------------

TEST_F(Producers, ALevelUpCostsThreeTimesTheLevelAndARefusalChangesNothing) {
    Producer& first = Working();
    // Spending exactly the current balance leaves the wallet at 0 without assuming what a new game
    // starts with.
    economy::NumericHelper::CostCurrency({CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
    EXPECT_EQ(ProducerSystem::GetLevelUpCost(first).doubleValue, 3);
    // The first flag says whether the level rose, the second whether that level-up earned a star.
    // Both are false for a refusal.
    EXPECT_EQ(ProducerSystem::LevelUp(first), (LevelUpResult{false, false}));
    EXPECT_EQ(ProducerSystem::GetLevel(first), 1);
    EXPECT_TRUE(EventLog().empty());

    Give(3);
    EXPECT_EQ(ProducerSystem::LevelUp(first), (LevelUpResult{true, false}));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), 0);
    EXPECT_EQ(ProducerSystem::GetLevelUpCost(first).doubleValue, 6);

    // At level 40 neither road goes further: the paid one takes no money even with plenty in the
    // wallet, and the free one leaves the level alone and publishes nothing.
    LevelTo(first, 40);
    Give(1e6);
    EventLog().clear();
    EXPECT_EQ(ProducerSystem::LevelUp(first), (LevelUpResult{false, false}));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), 1e6);
    ProducerSystem::AdUpgradeLevel(first);
    EXPECT_EQ(ProducerSystem::GetLevel(first), 40);
    EXPECT_TRUE(EventLog().empty());
}

TEST_F(Producers, OnlyALockedProducerCanBeUnlockedAndOnlyOneBelowTheTopLevelCanLevelUp) {
    // What the upgrade button's red dot asks of every producer, step by step; the second producer's unlock
    // costs 98, the first's level-up 3.
    Producer& first = Working();
    Producer& second = ProducerOf(1, 2);
    // The steps build on one another. The second producer stays unlocked after the third step, so
    // the fourth expects canUnlockSecond to be false although its own unlockSecond is false.
    struct Step {
        const char* name;
        double money;
        int32_t firstLevel;
        bool unlockSecond;
        bool canUnlockSecond;
        bool canLevelUpFirst;
    };
    const Step steps[] = {{"broke", 0, 1, false, false, false},
                          {"rich", 1e6, 1, false, true, true},
                          {"rich, the second unlocked", 1e6, 1, true, false, true},
                          {"rich, the first at the top level", 1e6, 40, false, false, false}};
    for (const Step& step : steps) {
        // Emptied first, so that a step's money is the whole balance and not an addition to what
        // the step before left.
        economy::NumericHelper::CostCurrency({CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
        Give(step.money);
        LevelTo(first, step.firstLevel);
        if (step.unlockSecond) {
            ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ListOf(1), 2)) << step.name;
        }
        EXPECT_EQ(ProducerSystem::CanUnlock(second), step.canUnlockSecond) << step.name;
        EXPECT_EQ(ProducerSystem::CanLevelUp(first), step.canLevelUpFirst) << step.name;
    }
}

TEST_F(Producers, StarsComeAfterIntervalMinusOneLevelUpsWithCatsAndGems) {
    Producer& first = Working();
    Give(1e6);
    struct Star {
        int32_t level, cats, gems;
    };
    // Star intervals 5, 10, 15: the first star after 4 level-ups, as the first step is taken at creation.
    const Star stars[] = {{5, 2, 2}, {15, 3, 4}, {30, 4, 6}};
    // Index of the next star to be earned. It reaches 3, one past the table, at level 30, which is
    // also the last pass; a longer loop needs more rows in stars.
    int32_t star = 0;
    for (int32_t level = 2; level <= 30; ++level) {
        const LevelUpResult result = ProducerSystem::LevelUp(first);
        // Progress starts at 1, so the first star needs 5 - 1 = 4 level-ups and falls on level 5.
        // The next two take their full intervals: 5 + 10 = 15 and 15 + 15 = 30.
        const bool expected = level == stars[star].level;
        ASSERT_EQ(result, (LevelUpResult{true, expected})) << level;
        if (!expected) continue;
        EXPECT_EQ(ProducerSystem::GetPeopleCount(first), stars[star].cats) << level;
        EXPECT_EQ(economy::NumericHelper::GetGem(), stars[star].gems) << level;
        EXPECT_EQ(WorldSystem::GetStar(host.WorldOf(1)), star + 1) << level;
        ++star;
    }
    // One cat per star takes the producer from 1 cat to 4, and the counter sees those three
    // additions but not the cat it began with.
    EXPECT_EQ(catsCounted, 3);
    EXPECT_EQ(std::count(EventLog().begin(), EventLog().end(), "ProducerStarEvent"), 3);
}

class StarTables : public Producers {
protected:
    // Static because its result is the argument of the base constructor, which runs before there
    // is an object to call a member on.
    static testsupport::FeatureConfig Rows() {
        testsupport::FeatureConfig config;
        config.Rows<config::TbProducerStar>({{{}, 0, 3}, {{}, 1, 2}, {{}, 2, 2}, {{}, 3, 2}});
        return config;
    }
    StarTables() : Producers(Rows()) {}
};

// Progress begins at 1 of 3: the first level-up makes it 2, the second makes it 3 and earns the
// star. This shows that the interval is read from the table and not fixed at 5.
TEST_F(StarTables, WithAnIntervalOfThreeTheSecondLevelUpEarnsTheFirstStar) {
    Producer& first = Working();
    EXPECT_EQ(ProducerSystem::LevelUp(first).star, false);
    EXPECT_EQ(ProducerSystem::LevelUp(first).star, true);
}

TEST_F(Producers, CatsGrowToTheStarsTargetAtMostTheStationsRoom) {
    Producer& first = Working();
    auto& people = *first.GetComponent<ProducerPeopleComponent>();
    auto& stars = *first.GetComponent<economy::WrapStarComponent>();
    struct Case {
        int32_t star, before, after, counted;
    };
    // StarPeopleCount {1: 2, 2: 3, 3: 4}; room for 4 cats; star 5 has no entry.
    const Case cases[] = {{1, 1, 2, 1}, {2, 3, 3, 0}, {3, 4, 4, 0}, {5, 2, 2, 0}, {3, 1, 4, 3}};
    // The star and the cats are written straight into the components, which reaches states that
    // levelling would not produce, such as star 3 with a single cat. That case goes from 1 to 4 in
    // one call and counts 3; a star without an entry leaves the cats as they are.
    for (const Case& c : cases) {
        catsCounted = 0;
        stars.star = c.star;
        people.count = c.before;
        ProducerSystem::StarAddPeople(first);
        EXPECT_EQ(people.count, c.after) << c.star << " " << c.before;
        EXPECT_EQ(catsCounted, c.counted) << c.star << " " << c.before;
    }
    // The room is now smaller than the star's target of 4. The cats stop at 3, while the counter
    // shows 3, which is the target less the cats before, 4 - 1, and not the two cats that were
    // added.
    people.maxPeople = 3;
    people.count = 1;
    stars.star = 3;
    catsCounted = 0;
    ProducerSystem::StarAddPeople(first);
    EXPECT_EQ(people.count, 3);
    EXPECT_EQ(catsCounted, 3);

    // An advertisement adds one while there is room.
    EventLog().clear();
    // With no room left the call changes nothing and publishes nothing; the event belongs to a cat
    // that was really added.
    ProducerSystem::AdAddPeople(first);
    EXPECT_EQ(people.count, 3);
    EXPECT_TRUE(EventLog().empty());
    people.count = 2;
    ProducerSystem::AdAddPeople(first);
    EXPECT_EQ(people.count, 3);
    EXPECT_EQ(EventLog(), std::vector<std::string>{"ProducerAdAddPeopleEvent"});
}

TEST_F(Producers, AResetNeedsTheTopLevelAndPaysGemsExceptProducerOnesFirst) {
    Producer& first = Working();
    Give(1e6);
    ProducerComponentSystem::UnlockChild(ListOf(1), 2);
    Producer& second = ProducerOf(1, 2);
    EXPECT_FALSE(ProducerSystem::IsRequiredReset(first));
    EXPECT_FALSE(ProducerSystem::Reset(first));

    LevelTo(first, 40);
    LevelTo(second, 40);
    // Both producers are at the top level, so the price alone separates them: producer 1 pays
    // nothing for its first reset, while the gems earned from stars on the way do not reach the 50
    // that producer 2 needs.
    EXPECT_EQ(ProducerSystem::GetResetCost(first).value, 0);
    EXPECT_EQ(ProducerSystem::GetResetCost(second).value, 50);
    EXPECT_FALSE(ProducerSystem::CanReset(second));
    EXPECT_TRUE(ProducerSystem::CanReset(first));

    // The world's stars gate the offer, not the reset itself.
    const int32_t worldStars = WorldSystem::GetStar(host.WorldOf(1));
    EXPECT_EQ(ProducerSystem::GetResetStar(first), 5);
    // Compared with the stars actually held, so the check keeps its meaning if the stars earned on
    // the way to level 40 change.
    EXPECT_EQ(ProducerSystem::CanResetStar(first), worldStars >= 5);
    EventLog().clear();
    ASSERT_TRUE(ProducerSystem::Reset(first));
    EXPECT_EQ(EventLog(), std::vector<std::string>{"ProducerResetEvent"});
    EXPECT_EQ(ProducerSystem::GetLevel(first), 1);
    EXPECT_EQ(ProducerSystem::GetReset(first), 1);
    EXPECT_EQ(WorldSystem::GetStar(host.WorldOf(1)), worldStars);
    // Prices and level-up costs double with the reset.
    EXPECT_EQ(ProducerSystem::GetLevelUpCost(first).doubleValue, 6);
    EXPECT_EQ(ProducerIncome::GetIncome(first), 6);

    // The producer's view starts its stars and cats again after every reset.
    ProducerSystem::RestartStarsAndCats(first);
    LevelTo(first, 40);
    EXPECT_EQ(ProducerSystem::GetResetCost(first).value, 50);
    // Levelling again has earned gems from stars, so they are spent first. The reset is then
    // refused at 0 and accepted at exactly 50, which leaves nothing over.
    economy::NumericHelper::CostCurrency({CurrencyType::Gem, 0, economy::NumericHelper::GetGem()});
    EXPECT_FALSE(ProducerSystem::Reset(first));
    Give(0, 50);
    EXPECT_TRUE(ProducerSystem::Reset(first));
    EXPECT_EQ(economy::NumericHelper::GetGem(), 0);

    // At the last reset the stars no longer matter.
    ProducerSystem::RestartStarsAndCats(first);
    LevelTo(first, 40);
    // DoReset skips the payment that Reset asks for, which brings the count from 2 to the last
    // reset, 3, without giving another 50 gems.
    ProducerSystem::DoReset(first);
    ProducerSystem::RestartStarsAndCats(first);
    EXPECT_EQ(ProducerSystem::GetReset(first), 3);
    EXPECT_TRUE(ProducerSystem::CanResetStar(first));
    EXPECT_EQ(ProducerSystem::GetResetStar(first), 0);
    LevelTo(first, 40);
    // Top level and last reset together are the end of growth, so a reset is no longer asked for
    // even though the level is 40 again.
    EXPECT_TRUE(ProducerSystem::IsMax(first));
    EXPECT_FALSE(ProducerSystem::IsRequiredReset(first));
}

TEST_F(Producers, ARestartAfterAResetGivesNoStarsAndOneCat) {
    Producer& first = Working();
    // Level 15 means two stars and three cats, so there is something for the restart to take away:
    // the interval returns to 5 and the progress to 1, the same start a new producer has.
    LevelTo(first, 15);
    ASSERT_EQ(ProducerSystem::GetPeopleCount(first), 3);
    ProducerSystem::RestartStarsAndCats(first);
    const auto& stars = *first.GetComponent<economy::WrapStarComponent>();
    EXPECT_EQ(stars.star, 0);
    EXPECT_EQ(stars.starProgress, 1);
    EXPECT_EQ(stars.interval, 5);
    EXPECT_EQ(ProducerSystem::GetPeopleCount(first), 1);
}

// -- Items and the production list ---------------------------------------------------------------------------

TEST_F(Producers, AnItemKeepsThePriceItWasMadeWith) {
    Producer& first = Working();
    framework::Entity& view = host.Scene().AddChild<People>(1);
    economy::Item* before = ProducerSystem::GenProductionItem(first, view);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->configId, 1);
    EXPECT_EQ(before->parentProducer.Get(), &first);
    ProducerSystem::AdUpgradeLevel(first);
    economy::Item* after = ProducerSystem::GenProductionItem(first, view);
    EXPECT_EQ(before->price, 3);
    // The sum is made in float and then widened, as the expected price is a float result. A double
    // 3.6 differs from it in the last digits and would fail this exact comparison.
    EXPECT_EQ(after->price, static_cast<double>(3.0f + 0.6f));
}

TEST_F(Producers, RareNotesComeOnlyWithTheLinesSwitchAtTheirChanceAndUpToTheWorldsCap) {
    Producer& first = Working();
    framework::Entity& view = host.Scene().AddChild<People>(1);
    World& world = host.WorldOf(1);

    // With the switch off every item is normal, and the roll draws no random number.
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(economy::ItemSystem::IsRare(*ProducerSystem::GenProductionItem(first, view)));
    const auto& rareParts = *first.GetComponent<ProducerRareItemComponent>();
    // The same seed is set twice, with one number drawn in between to remember it. If even one of
    // the 100 rolls had used the generator, the draw after them would not equal firstDraw.
    framework::RandomGenerator::Seed(7);
    const float firstDraw = framework::RandomGenerator::RandFloat01();
    framework::RandomGenerator::Seed(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(ProducerRareItemComponentSystem::IsRareItem(rareParts));
    EXPECT_EQ(framework::RandomGenerator::RandFloat01(), firstDraw);

    // TbFeature row 4: producer 2 at level 5.
    ASSERT_TRUE(ProducerComponentSystem::ActivateProducerRareItemFeature(ListOf(1), 2, 5));
    framework::RandomGenerator::Seed(11);
    int rare = 0;
    // At a chance of 0.05 about 1000 rare notes are expected, with a standard deviation near 31.
    // The tolerance of 0.005 allows 100 either way, and the fixed seed keeps the outcome
    // repeatable.
    constexpr int kItems = 20'000;
    for (int i = 0; i < kItems; ++i) {
        economy::Item* item = ProducerSystem::GenProductionItem(first, view);
        if (!economy::ItemSystem::IsRare(*item)) continue;
        ++rare;
        EXPECT_EQ(item->configId, 101);
        // Takes the note out of the world's count at once. Left in, five of them would reach the
        // cap, later rolls would make normal items and the measured share would fall far below the
        // chance.
        WorldSystem::RemoveRareItem(world, *item);
    }
    // RareItemRandom 0.05.
    EXPECT_NEAR(static_cast<double>(rare) / kItems, 0.05, 0.005);

    // Five notes on the conveyor are the world's limit: a successful roll then makes a normal item.
    for (int i = 0; i < 5; ++i)
        ProducerSystem::GenRareItem(first, view);
    EXPECT_EQ(WorldSystem::GetRareItemCount(world), 5);
    // About 25 of 500 rolls would succeed at this chance, so not seeing a single rare note shows
    // the cap at work and not luck.
    for (int i = 0; i < 500; ++i)
        ASSERT_FALSE(economy::ItemSystem::IsRare(*ProducerSystem::GenProductionItem(first, view)));
}

TEST_F(Producers, EachReplacementRaisesThePriceByAFifthAndCostsTwoGemsMoreThanTheLast) {
    Producer& first = Working();
    auto& list = *first.GetComponent<ProductionListComponent>();
    struct Case {
        int32_t gems;
        float increase;
    };
    const Case cases[] = {{0, 1.2f}, {2, 1.4f}, {4, 1.6f}};
    for (const Case& c : cases) {
        // Asked while there are no gems, so it is true for the free first replacement and false
        // for the ones that cost 2 and 4. The exact price is given afterwards.
        EXPECT_EQ(ProductionListComponentSystem::CanReplace(list), c.gems == 0) << c.gems;
        Give(0, c.gems);
        // The item is 5 in all three rounds: choosing the item already in place still counts as a
        // replacement and raises the price.
        ProductionListComponentSystem::Replace(list, 5);
        EXPECT_EQ(economy::NumericHelper::GetGem(), 0) << c.gems;
        EXPECT_FLOAT_EQ(list.itemReplacePriceIncrease, c.increase) << c.gems;
    }
    EXPECT_EQ(list.itemId, 5);
    EXPECT_EQ(list.replaceTimes, 3);
    EXPECT_FLOAT_EQ(static_cast<float>(ProducerIncome::GetIncome(first)), 3 * 1.6f);

    // A paid replacement that cannot be paid changes nothing; the advertisement one needs nothing.
    ProductionListComponentSystem::Replace(list, 6);
    // The fourth replacement would cost 6 gems and the wallet holds 0, so the count stays at 3.
    // The advertisement road then makes the same change without gems.
    EXPECT_EQ(list.replaceTimes, 3);
    ProductionListComponentSystem::AdReplace(list, 6);
    EXPECT_EQ(list.replaceTimes, 4);
    // A producer that has its list keeps it.
    ProducerSystem::AddProductionList(first, 9);
    EXPECT_EQ(list.itemId, 6);
}

TEST_F(Producers, AProducerWithNothingToDrawMakesNoItemAndSaysSo) {
    Producer& first = Working();
    auto& parts = *first.GetComponent<ProducerRareItemComponent>();
    // Both draw lists are emptied because normal items and rare notes are drawn from separate
    // ones, and each has its own error text.
    parts.itemRandomChooseList->list.clear();
    parts.rareItemRandomChooseList->list.clear();
    framework::Entity& view = host.Scene().AddChild<People>(1);
    EXPECT_EQ(ProducerSystem::GenProductionItem(first, view), nullptr);
    EXPECT_EQ(ProducerSystem::GenRareItem(first, view), nullptr);
    EXPECT_EQ(host.feature.Errors(),
              (std::vector<std::string>{"producer 1 has no item to make", "producer 1 has no rare note to make"}));
    // A failed draw must leave nothing half made under the view that was passed in.
    EXPECT_TRUE(view.Children().Empty());
}

// Copies the shipped producers and empties the item list of producer 2 alone, so producer 1 still
// works and can serve as the predecessor.
class ProducerWithoutItems : public Producers {
protected:
    static testsupport::FeatureConfig Rows() {
        std::vector<config::DocProducer> rows = testsupport::ShippedRows<config::TbProducer>();
        for (config::DocProducer& row : rows)
            if (row.Id == 2) row.ItemIdList.clear();
        testsupport::FeatureConfig config;
        config.Rows<config::TbProducer>(rows);
        return config;
    }
    ProducerWithoutItems() : Producers(Rows()) {}
};

TEST_F(ProducerWithoutItems, IsRefusedBeforeAnythingIsPaidAndTheRefusalNamesItsRow) {
    Working();
    Give(1e9);
    const double money = economy::NumericHelper::GetMoney();
    Producer& second = ProducerOf(1, 2);
    EXPECT_FALSE(ProducerComponentSystem::CanUnlockChild(ListOf(1), 2)) << "not offered";
    EXPECT_FALSE(ProducerComponentSystem::UnlockChild(ListOf(1), 2));
    // Goes straight to the producer, past the list's own check, and must be refused there as well.
    // Three refusals in this test leave a single error entry.
    EXPECT_FALSE(ProducerSystem::Unlock(second, ListOf(1)));
    EXPECT_FALSE(ProducerSystem::IsUnlock(second));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), money);
    EXPECT_TRUE(EventLog().empty());
    EXPECT_EQ(host.feature.Errors(),
              std::vector<std::string>{"producer 2 has no items to make (its ItemIdList is empty); it stays locked"});
}

// -- Save ---------------------------------------------------------------------------------------------------

TEST_F(Producers, ASavedProducerKeepsItsStagesGrowthAndListAndRebuildsItsLimits) {
    Producer& first = Working();
    // Level 16 is one past the second star, so the loaded producer should show 2 stars, 3 cats and
    // the interval of 15 that leads to the third.
    LevelTo(first, 16);
    ProductionListComponentSystem::AdReplace(*first.GetComponent<ProductionListComponent>(), 4);
    ProducerComponentSystem::ActivateProducerCatAdFeature(ListOf(1), 5, 1);

    host.feature.RoundTrip<WorldComponent>();
    Producer& loaded = ProducerOf(1, 1);
    EXPECT_TRUE(ProducerSystem::IsManualAvailable(loaded));
    EXPECT_EQ(ProducerSystem::GetLevel(loaded), 16);
    EXPECT_EQ(ProducerSystem::GetStar(loaded), 2);
    EXPECT_EQ(loaded.GetComponent<economy::WrapStarComponent>()->interval, 15);
    EXPECT_EQ(loaded.GetComponent<economy::WrapLevelComponent>()->maxLevel, 40);
    EXPECT_EQ(loaded.GetComponent<economy::WrapResetComponent>()->maxReset, 3);
    EXPECT_EQ(ProducerSystem::GetPeopleCount(loaded), 3);
    EXPECT_EQ(loaded.GetComponent<ProducerPeopleComponent>()->maxPeople, 4);
    const auto& list = *loaded.GetComponent<ProductionListComponent>();
    EXPECT_EQ(list.itemId, 4);
    EXPECT_FLOAT_EQ(list.itemReplacePriceIncrease, 1.2f);
    EXPECT_EQ(list.replaceTimes, 1);
    EXPECT_TRUE(ProducerComponentSystem::IsProducerCatAdFeatureActivate(ListOf(1)));
    EXPECT_FALSE(ProducerComponentSystem::IsProducerRareItemFeatureActivate(ListOf(1)));
    // The rare-note parts are present after loading even though that switch is off, whereas the
    // cat-ad switch was saved as on and its timer exists again.
    EXPECT_NE(loaded.GetComponent<ProducerRareItemComponent>(), nullptr);
    EXPECT_NE(loaded.catAdTimer.Get(), nullptr);
    EXPECT_EQ(loaded.totalLevelUp, 0);
    EXPECT_EQ(ProducerComponentSystem::GetLastUnlockChild(ListOf(1)), &loaded);
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace production
