/*
 * Checks the illustrated book, which keeps one entry for each item row in every world and unlocks
 * it when a producer is given that item. The tests drive it through a real producer replacement or
 * by unlocking entries directly, then read the entry dictionary, the unlock index and the
 * published events. The switch that activates the book is separate: entries unlock here while it
 * is still off. The last tests pin the saved byte layout and what survives a load.
 */
#include "game/production/illustrated/IllustratedSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "tests/game/production/RecordBytes.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordedEvents.h"

namespace production {
namespace {

using testsupport::FeatureConfig;
using testsupport::Recorded;

// The number of item rows in the shipped table, and so of entries in each world's book. It has to
// change with that table.
constexpr size_t kShippedItems = 63;

using Records = testsupport::RecordsOf<IllustratedFeatureActivateEvent, IllustratedUnlockEvent>;

// A new game and short ways to its books. Without a config the shipped item table is used; a test
// with its own rows has to fill the config first, since the constructor starts the game.
struct Game {
    explicit Game(const FeatureConfig& config = {}) : host(config, Records::Classes()) { host.NewGame(); }

    [[nodiscard]] World& WorldOf(int32_t id) const { return host.WorldOf(id); }
    [[nodiscard]] IllustratedComponent& Book(int32_t world = 1) const {
        return *WorldOf(world).GetComponent<IllustratedComponent>();
    }
    // Keys come in the dictionary's own iteration order, which the first book test expects to be
    // the order of the item rows.
    [[nodiscard]] std::vector<int32_t> Entries(int32_t world = 1) const {
        std::vector<int32_t> ids;
        for (const auto& entry : IllustratedComponentSystem::GetChildDict(Book(world)).dict)
            ids.push_back(entry.key);
        return ids;
    }
    // Ids come in the order in which the entries were unlocked. A load rebuilds the index, and
    // then the order is that of the item table.
    [[nodiscard]] std::vector<int32_t> Unlocked(int32_t world = 1) const {
        std::vector<int32_t> ids;
        for (const auto& entry : IllustratedComponentSystem::GetUnlockChildDict(Book(world)).list)
            ids.push_back(entry->GetComponent<economy::ConfigIdComponent>()->configId);
        return ids;
    }
    /// The first producer of `world` is given item `itemId` by a replacement.
    void Replace(int32_t itemId, int32_t world = 1) const {
        const ProductionLine& line =
            *ProductionLineComponentSystem::GetFirstChild(*WorldOf(world).GetComponent<ProductionLineComponent>());
        Producer& producer = *ProducerComponentSystem::GetFirstChild(ProductionLineSystem::GetProducerComponent(line));
        // Keep this order: the producer goes through AddProductionList before its
        // ProductionListComponent is fetched, and that component is dereferenced without a null
        // check.
        ProducerSystem::AddProductionList(producer, -1);
        ProductionListComponentSystem::AdReplace(*producer.GetComponent<ProductionListComponent>(), itemId);
    }

    // Comes before `host` so that it outlives it.
    Records records;
    testsupport::ProductionHost host;
};

// -- The book ------------------------------------------------------------------------------------------------

TEST(IllustratedBook, HasOneLockedEntryPerItemRowInFileOrder) {
    FeatureConfig config;
    config::DocItem item;
    std::vector<config::DocItem> rows;
    // The ids are neither sorted nor consecutive, so a book ordered by id, or one that used the
    // row number as its key, would fail.
    for (int32_t id : {5, 2, 9}) {
        item.Id = id;
        rows.push_back(item);
    }
    config.Rows<config::TbItem>(rows);
    const Game game(config);
    EXPECT_EQ(game.Entries(), (std::vector<int32_t>{5, 2, 9}));
    for (int32_t id : {5, 2, 9}) {
        const Illustrated* entry = IllustratedComponentSystem::GetChild(game.Book(), id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_FALSE(IllustratedSystem::IsUnlock(*entry)) << id;
        EXPECT_EQ(entry->DocData().Id, id);
    }
    // An id without a row gives a null pointer, so callers have to check GetChild unless they know
    // that the row exists.
    EXPECT_EQ(IllustratedComponentSystem::GetChild(game.Book(), 1), nullptr);
    EXPECT_EQ(IllustratedComponentSystem::GetChildDict(game.Book()).firstConfigId,
              IllustratedComponent::kFirstConfigId);
    EXPECT_EQ(game.Book().GetComponent<economy::WrapFeatureComponent>()->configId, IllustratedComponent::kFeatureId);
    // A new book starts switched off, although its entries are already there.
    EXPECT_FALSE(IllustratedComponentSystem::IsActivate(game.Book()));
}

TEST(IllustratedBook, EveryWorldHasTheShippedItems) {
    const Game game;
    // The shipped rows are not divided among the worlds: each world has a full book of its own.
    for (int32_t world : {1, 2, 3})
        EXPECT_EQ(game.Entries(world).size(), kShippedItems) << world;
}

// -- Unlocking by replacement -------------------------------------------------------------------------------

TEST(IllustratedUnlock, AReplacementUnlocksTheNewItemsEntryOnceInTheCurrentWorld) {
    const Game game;
    // `unlocked` and `published` are totals after the step and not changes made by it, so a step
    // that does nothing repeats the values of the one before.
    struct Step {
        int32_t itemId;
        std::vector<int32_t> unlocked;
        size_t published;
    };
    const Step steps[] = {
        {3, {3}, 1},
        {3, {3}, 1}, // already unlocked: nothing, and no event
        {7, {3, 7}, 2},
        {999, {3, 7}, 2}, // no such entry
    };
    for (const Step& step : steps) {
        game.Replace(step.itemId);
        EXPECT_EQ(game.Unlocked(), step.unlocked) << step.itemId;
        // An assertion that stops the test, because the code below reads the second recorded
        // event.
        ASSERT_EQ(Recorded<IllustratedUnlockEvent>().size(), step.published) << step.itemId;
    }
    // The second event belongs to item 7, as repeating item 3 published nothing. It must carry the
    // very entry held by the book, so the pointers are compared.
    EXPECT_EQ(Recorded<IllustratedUnlockEvent>()[1].data.Get(), IllustratedComponentSystem::GetChild(game.Book(), 7));
    EXPECT_EQ(game.Unlocked(2), std::vector<int32_t>{}) << "another world's book is its own";
}

TEST(IllustratedUnlock, UnlockingIsFreeAndIndexesTheEntry) {
    const Game game;
    IllustratedComponent& book = game.Book();
    Illustrated& entry = *IllustratedComponentSystem::GetChild(book, 4);
    // This reference is taken before the unlock and read after it, so it has to name the live
    // index and not a copy.
    const auto& index = IllustratedComponentSystem::GetUnlockChildDict(book);
    EXPECT_TRUE(IllustratedComponentSystem::UnlockChild(book, 4));
    // The second attempt goes through the entry itself and not through the book, and is refused
    // just the same. An unknown id is refused too, which leaves a single event at the end.
    EXPECT_FALSE(IllustratedSystem::Unlock(entry, book));
    EXPECT_FALSE(IllustratedComponentSystem::UnlockChild(book, 999));
    EXPECT_TRUE(IllustratedSystem::IsUnlock(entry));
    EXPECT_EQ(index.latestUnlockConfigId, 4);
    EXPECT_EQ(Recorded<IllustratedUnlockEvent>().size(), 1u);
}

// -- The switch ------------------------------------------------------------------------------------------------

TEST(IllustratedSwitch, TheCurrentWorldsSwitchTurnsOnOnceWithTheBook) {
    const Game game;
    framework::Entity& producer = game.WorldOf(1).AddChild<testsupport::Holder>();
    // The steps try the right producer one level short, another producer far above the level, the
    // exact match, and a later producer once the switch is on. `published` is the running total,
    // so it stays at 1 at the end.
    struct Step {
        int32_t id;
        int32_t level;
        size_t published;
    };
    // Feature 21 of the shipped table: producer 8 at level 10.
    const Step steps[] = {{8, 9, 0}, {7, 40, 0}, {8, 10, 1}, {9, 10, 1}};
    for (const Step& step : steps) {
        economy::FeatureContext::AllFeatureActivate(game.host.Scene(), {producer, step.id, step.level});
        ASSERT_EQ(Recorded<IllustratedFeatureActivateEvent>().size(), step.published) << step.id;
    }
    EXPECT_EQ(Recorded<IllustratedFeatureActivateEvent>()[0].data.Get(), &game.Book());
    EXPECT_TRUE(IllustratedComponentSystem::IsActivate(game.Book()));
    // Progress reaches the current world's book only; world 2 keeps its own switch, still off.
    EXPECT_FALSE(IllustratedComponentSystem::IsActivate(game.Book(2)));
}

// -- Saving -----------------------------------------------------------------------------------------------------

TEST(IllustratedSave, RecordsHoldTheirMembersInOrder) {
    FeatureConfig config;
    config::DocItem item;
    item.Id = 3;
    // A single row keeps the book at one child, so its record can be written out in full below.
    config.Row<config::TbItem>(item);
    const Game game(config);
    IllustratedComponent& book = game.Book();
    Illustrated& entry = *IllustratedComponentSystem::GetChild(book, 3);
    // Set to true so that its byte is 01 and can be told from the value of a new entry.
    entry.HasGetReward = true;
    // componentsDB (row id, unlock stage), HasGetReward, childrenDB (none), Id.
    EXPECT_EQ(testsupport::RecordHex(entry),
              "04 02 00 00 00 " + testing::SavedHex(*entry.GetComponent<economy::ConfigIdComponent>()) + " " +
                  testing::SavedHex(*entry.GetComponent<economy::WrapUnlockComponent>()) + " 01 FF FF FF FF " +
                  testing::IdHex(entry));
    // componentsDB (the dictionary, then the switch), childrenDB (the entry), Id.
    EXPECT_EQ(testsupport::RecordHex(book),
              "03 02 00 00 00 " + testing::SavedHex(*book.GetComponent<economy::ConfigIdChildDictComponent>()) + " " +
                  testing::SavedHex(*book.GetComponent<economy::WrapFeatureComponent>()) + " 01 00 00 00 " +
                  testing::SavedHex(entry) + " " + testing::IdHex(book));
}

TEST(IllustratedSave, ALoadedBookKeepsItsUnlockedEntries) {
    Game game;
    // Unlocked as 9 and then 2, the reverse of the table's order, so that the rebuilt index after
    // the load shows a visible difference.
    game.Replace(9);
    game.Replace(2);
    IllustratedComponentSystem::GetChild(game.Book(), 9)->HasGetReward = true;

    game.host.feature.RoundTrip<WorldComponent>();
    EXPECT_EQ(game.Entries().size(), kShippedItems);
    EXPECT_EQ(game.Unlocked(), (std::vector<int32_t>{2, 9})) << "indexed again in the table's order";
    EXPECT_TRUE(IllustratedComponentSystem::GetChild(game.Book(), 9)->HasGetReward);
    EXPECT_FALSE(IllustratedComponentSystem::GetChild(game.Book(), 2)->HasGetReward);
    // Entry 2 is unlocked already, so this must neither list it twice nor publish. Entry 5 is new
    // and goes to the end of the rebuilt index.
    game.Replace(2);
    game.Replace(5);
    EXPECT_EQ(game.Unlocked(), (std::vector<int32_t>{2, 9, 5}));
    // One event each for 9, 2 and 5. Loading publishes none, although it indexes the unlocked
    // entries again.
    EXPECT_EQ(Recorded<IllustratedUnlockEvent>().size(), 3u);
    EXPECT_EQ(game.host.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace production
