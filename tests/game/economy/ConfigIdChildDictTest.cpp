/*
 * Tests the dictionary that finds an owner's children by config id, and the index of the unlocked
 * ones kept beneath it. A shelf of books stands in for a real owner: the books are made from a
 * small table in which each row names the row before and after it. The tests walk and change the
 * chain, unlock books, and save and load the shelf. Creating a book reads the table through the
 * shared pointer rows, so a test has to set that before it builds anything.
 */
#include "game/economy/ConfigIdChildDictComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/config/WorldConfig.h"
#include "game/economy/FeatureHelpers.h"
#include "tests/game/framework/HexBytes.h"
#include "tests/support/EconomyHost.h"
#include "tests/support/SaveRoundTrip.h"

namespace economy {
namespace {

using framework::Entity;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Dict = ConfigIdChildDictComponentSystem;
namespace Unlocked = ConfigIdUnlockChildDictComponentSystem;

// A small config-driven owner: a shelf of books, one per row of a chained table, each with the unlock
// stage.

/// The rows the books are made from, set by each test.
const config::TbWorld* rows = nullptr;

// The owner. Its tag and its layout below let it be saved with its components and children.
struct Shelf final : Entity {
    static constexpr uint16_t kSaveTag = 61001;
};

// Unlike Note, a book can be saved: it has a tag and a layout, and comes back with its shelf after
// a load.
struct Book final : Entity, framework::ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 61002;
};

/// A child whose creation gives it no ConfigIdComponent.
struct Note final : Entity {};

} // namespace
} // namespace economy

// A specialisation has to stand in a namespace that encloses its template, so economy is closed
// here and opened again below.
template <> struct framework::SaveLayout<economy::Shelf> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<economy::Book> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

namespace economy {
namespace {

/// A book's creation: its identity from its row, then its unlock stage.
struct BookAwake final : framework::AwakeSystem<Book, int32_t> {
    // Runs when a book is created with its config id. The id component comes first because the ids
    // of the neighbours are stored in it; the book then starts out locked.
    void Awake(Book& self, const int32_t& configId) override {
        auto& id = self.AddComponent<ConfigIdComponent>(configId);
        // The row comes from the shared pointer, not from the table given to AddChain, so both
        // have to be the same table.
        const config::DocWorld& row = rows->Get(configId);
        ConfigIdComponentSystem::SetPreConfigId(id, row.PreId);
        ConfigIdComponentSystem::SetNextConfigId(id, row.NextId);
        self.AddComponent<WrapUnlockComponent>();
    }
};

/// The owner rebuilds its unlock index after a load.
struct ShelfDeserialize final : framework::DeserializeSystem<Shelf> {
    // The index is not saved, so it is added again under the restored dictionary. That dictionary
    // is used without a null check and must be back on the shelf by now.
    void Deserialize(Shelf& self) override {
        self.GetComponent<ConfigIdChildDictComponent>()->AddComponent<ConfigIdUnlockChildDictComponent>();
    }
};

// The systems a host needs to create and load shelves. Each call returns a new list, but the saved
// classes go into a registry shared by the whole process.
framework::ClassList ShelfClasses() {
    // A static initialiser runs once, so the classes are registered a single time however many
    // hosts the tests build.
    static const bool registered = [] {
        framework::SavedClasses().Register<Shelf>();
        framework::SavedClasses().Register<Book>();
        return true;
    }();
    static_cast<void>(registered);
    framework::ClassList classes;
    classes.AddSystem<BookAwake>();
    classes.AddSystem<ShelfDeserialize>();
    return classes;
}

// One link of a chain: 0 as pre or next means there is no neighbour on that side.
struct Row {
    int32_t id;
    int32_t pre;
    int32_t next;
};

// Builds a table with its rows in the order given, which may differ from the order of the chain.
// Fields other than the three ids keep their defaults.
config::TbWorld Table(std::initializer_list<Row> list) {
    std::vector<config::DocWorld> docs;
    for (const Row& row : list) {
        // The reference is good only until the next row is added, since the vector may then move
        // its rows.
        config::DocWorld& doc = docs.emplace_back();
        doc.Id = row.id;
        doc.PreId = row.pre;
        doc.NextId = row.next;
    }
    return config::TbWorld(std::move(docs));
}

// Gives 0 for null, so a failed lookup shows as a wrong id instead of a crash. A child that exists
// must have its id component.
int32_t IdOf(const Entity* child) {
    return child ? child->GetComponent<ConfigIdComponent>()->configId : 0;
}

// The owner's own order of children, which is the order they were made in. Children without an id
// are passed over.
std::vector<int32_t> ChildIds(const Entity& owner) {
    std::vector<int32_t> ids;
    for (const auto& child : owner.Children()) {
        if (const auto* id = child.value->GetComponent<ConfigIdComponent>()) ids.push_back(id->configId);
    }
    return ids;
}

// Keys in the dictionary's order, to compare with the children the owner really has.
std::vector<int32_t> DictIds(const ConfigIdChildDictComponent& dict) {
    std::vector<int32_t> ids;
    for (const auto& entry : dict.dict)
        ids.push_back(entry.key);
    return ids;
}

// Ids in the order the index holds them, so the latest unlocked comes last.
std::vector<int32_t> UnlockedIds(const ConfigIdUnlockChildDictComponent& index) {
    std::vector<int32_t> ids;
    for (const auto& child : index.list)
        ids.push_back(IdOf(child.Get()));
    return ids;
}

/// The shipped shape of a chain: rows in file order 3, 1, 2, chained 1 -> 2 -> 3 -> 0.
const config::TbWorld chained = Table({{3, 2, 0}, {1, 0, 2}, {2, 1, 3}});

// Sets up an empty shelf with its dictionary and unlock index. Nothing is built until Build is
// called, so a test can choose the first id or fill the dictionary another way.
class ConfigIdChildren : public ::testing::Test {
protected:
    // Only the address is kept, so the table has to outlive the test. The two used here are
    // namespace constants.
    explicit ConfigIdChildren(const config::TbWorld& table = chained) { rows = &table; }

    void Build(int32_t firstConfigId = 1) {
        // The walk along the chain starts from this id, so it is set first.
        Dict::SetFirstConfigId(dict, firstConfigId);
        Dict::AddChain<Book>(dict, shelf, *rows);
    }

    // Needs an id that is in the dictionary. Unlocking through the system is enough to enter the
    // book in the index, with no call to AddToDict.
    void Unlock(int32_t configId) {
        Entity* book = Dict::Get(dict, configId);
        WrapUnlockComponentSystem::Unlock(*book->GetComponent<WrapUnlockComponent>(), shelf);
    }

    testsupport::EconomyHost host{ShelfClasses()};
    Shelf& shelf = host.Scene().AddComponent<Shelf>();
    ConfigIdChildDictComponent& dict = shelf.AddComponent<ConfigIdChildDictComponent>();
    // The index hangs under the dictionary, not the shelf, and is in place before the first book
    // is made.
    ConfigIdUnlockChildDictComponent& index = dict.AddComponent<ConfigIdUnlockChildDictComponent>();
};

TEST_F(ConfigIdChildren, AChainIsBuiltInChainOrderAndNavigatedByItsIds) {
    Build();
    EXPECT_THAT(ChildIds(shelf), ElementsAre(1, 2, 3));
    EXPECT_THAT(DictIds(dict), ElementsAre(1, 2, 3));
    EXPECT_EQ(Dict::GetValueCount(dict), 3);
    EXPECT_EQ(IdOf(Dict::GetFirst(dict)), 1);
    EXPECT_EQ(IdOf(Dict::GetPre(dict, 2)), 1);
    EXPECT_EQ(IdOf(Dict::GetNext(dict, 2)), 3);
    // The ends of the chain and an unknown id all give null rather than an error.
    EXPECT_EQ(Dict::GetPre(dict, 1), nullptr);
    EXPECT_EQ(Dict::GetNext(dict, 3), nullptr);
    EXPECT_EQ(Dict::GetNext(dict, 99), nullptr);
    EXPECT_EQ(Dict::Get(dict, 99), nullptr);
    // Building a chain chooses no current child.
    EXPECT_EQ(Dict::GetCurrent(dict), nullptr);
}

TEST_F(ConfigIdChildren, EveryRowIsTakenInFileOrder) {
    Dict::SetFirstConfigId(dict, 1);
    Dict::AddEveryRow<Book>(dict, shelf, *rows);
    // The rows stand in the file as 3, 1, 2, where a chain would give 1, 2, 3. The first child is
    // still 1 because it is looked up by its id, not by position.
    EXPECT_THAT(ChildIds(shelf), ElementsAre(3, 1, 2));
    EXPECT_EQ(IdOf(Dict::GetFirst(dict)), 1);
}

TEST_F(ConfigIdChildren, AChainWhoseFirstIdIsNoRowBuildsNothing) {
    Build(42);
    EXPECT_THAT(ChildIds(shelf), IsEmpty());
    EXPECT_EQ(Dict::GetFirst(dict), nullptr);
    // With no children nothing is left locked, so an empty index counts as fully unlocked.
    EXPECT_TRUE(Unlocked::IsAllUnlock(index));
    EXPECT_EQ(Unlocked::GetLastUnlockChild(index), nullptr);
    EXPECT_EQ(Unlocked::GetNextUnlockChild(index), nullptr);
}

TEST_F(ConfigIdChildren, AChildMadeWithoutAnIdGetsOne) {
    Note& note = Dict::AddToDict<Note>(dict, shelf, 8);
    // Note's creation adds no id component, so the dictionary has added one with the id 8.
    EXPECT_EQ(IdOf(&note), 8);
    EXPECT_EQ(Dict::Get(dict, 8), &note);

    // An existing child registers under its id; one without an id is skipped.
    Entity& loose = shelf.AddChild<Note>();
    Dict::AddToDict(dict, loose);
    // Still 1: the loose note is a child of the shelf but has no id to be found by.
    EXPECT_EQ(Dict::GetValueCount(dict), 1);
}

TEST_F(ConfigIdChildren, CurrentMovesOnlyToANeighbourThatExists) {
    Build();
    // With no current child there is no neighbour to look up or move to.
    EXPECT_EQ(Dict::GetCurrentPre(dict), nullptr);
    EXPECT_FALSE(Dict::SetNextAsCurrent(dict));

    Dict::SetCurrent(dict, Dict::Get(dict, 1));
    // Row 1 has nothing before it, so the move fails and the current child stays.
    EXPECT_FALSE(Dict::SetPreAsCurrent(dict));
    EXPECT_EQ(IdOf(Dict::GetCurrent(dict)), 1);
    EXPECT_TRUE(Dict::SetNextAsCurrent(dict));
    EXPECT_TRUE(Dict::SetNextAsCurrent(dict));
    EXPECT_EQ(IdOf(Dict::GetCurrent(dict)), 3);
    // The same at the far end: 3 remains current instead of becoming null.
    EXPECT_FALSE(Dict::SetNextAsCurrent(dict));
    EXPECT_EQ(IdOf(Dict::GetCurrent(dict)), 3);
    EXPECT_EQ(IdOf(Dict::GetCurrentPre(dict)), 2);
    EXPECT_EQ(Dict::GetCurrentNext(dict), nullptr);
    EXPECT_TRUE(Dict::SetPreAsCurrent(dict));
    EXPECT_EQ(IdOf(Dict::GetCurrent(dict)), 2);
}

TEST_F(ConfigIdChildren, RemovingDisposesTheChild) {
    Build();
    Entity* second = Dict::Get(dict, 2);
    // The handle can tell that its entity is gone. The raw pointer cannot, and must not be used
    // after the removal.
    const framework::EntityRef<Entity> handle(second);
    Dict::Remove(dict, 2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Dict::Get(dict, 2), nullptr);
    // Book 1 still names 2 as its next. The chain is not joined up to 3, so the lookup finds
    // nothing.
    EXPECT_EQ(Dict::GetNext(dict, 1), nullptr);
    EXPECT_THAT(ChildIds(shelf), ElementsAre(1, 3));
    // Removing an id a second time, or one that never existed, changes nothing.
    Dict::Remove(dict, 2);
    Dict::Remove(dict, 99);
    EXPECT_EQ(Dict::GetValueCount(dict), 2);
}

TEST_F(ConfigIdChildren, TheUnlockIndexFollowsTheOrderOfUnlocking) {
    Build();
    Unlocked::AddToDict(index, *Dict::Get(dict, 2)); // still locked
    EXPECT_THAT(UnlockedIds(index), IsEmpty());
    // Stays 0 until a first child is unlocked.
    EXPECT_EQ(index.latestUnlockConfigId, 0);

    // Unlocked against the order of the chain, so the list shows which order the index follows.
    Unlock(3);
    Unlock(1);
    EXPECT_THAT(UnlockedIds(index), ElementsAre(3, 1));
    EXPECT_EQ(IdOf(Unlocked::GetLastUnlockChild(index)), 1);
    EXPECT_EQ(IdOf(Unlocked::GetChild(index, 3)), 3);
    EXPECT_EQ(Unlocked::GetChild(index, 2), nullptr);
    // Book 1 was unlocked last and its next is 2.
    EXPECT_EQ(IdOf(Unlocked::GetNextUnlockChild(index)), 2);
    // True without a predecessor, as for 1. Book 2 follows 1, which is unlocked; book 3 follows 2,
    // which is not, although 3 itself is.
    EXPECT_TRUE(Unlocked::IsPreUnlock(index, 1));
    EXPECT_TRUE(Unlocked::IsPreUnlock(index, 2));
    EXPECT_FALSE(Unlocked::IsPreUnlock(index, 3));
    EXPECT_FALSE(Unlocked::IsAllUnlock(index));
    Unlock(2);
    EXPECT_TRUE(Unlocked::IsAllUnlock(index));
    // The successor of the latest unlocked child, whether or not it is unlocked itself.
    EXPECT_EQ(IdOf(Unlocked::GetNextUnlockChild(index)), 3);
}

// The failure must come before the child is created. Otherwise the shelf would hold a second book
// 2 that the dictionary does not know.
TEST_F(ConfigIdChildren, AnIdRegisteredTwiceFailsBeforeAChildIsMade) {
    Build();
    try {
        Dict::AddToDict<Book>(dict, shelf, 2);
        FAIL() << "a second row 2 was registered";
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "An item with the same key has already been added. Key: 2");
    }
    EXPECT_THAT(ChildIds(shelf), ElementsAre(1, 2, 3));
    // Registering a child that already exists is held to the same rule.
    EXPECT_THROW(Dict::AddToDict(dict, *Dict::Get(dict, 3)), std::invalid_argument);
    Unlock(1);
    // Unlock has already entered book 1, so entering it by hand is a duplicate. The list must keep
    // its single entry.
    EXPECT_THROW(Unlocked::AddToDict(index, *Dict::Get(dict, 1)), std::invalid_argument);
    EXPECT_THAT(UnlockedIds(index), ElementsAre(1));
}

// Row 2 names 1 as its next, so the chain never reaches 0.
const config::TbWorld looping = Table({{1, 0, 2}, {2, 1, 1}});

class LoopingChain : public ConfigIdChildren {
protected:
    LoopingChain() : ConfigIdChildren(looping) {}
};

TEST_F(LoopingChain, StopsAtTheRowItComesBackTo) {
    // The walk goes 1, 2 and back to 1, where the repeated key throws. That ends the loop, and the
    // two books made so far stay.
    EXPECT_THROW(Build(), std::invalid_argument);
    EXPECT_THAT(ChildIds(shelf), ElementsAre(1, 2));
    EXPECT_THAT(DictIds(dict), ElementsAre(1, 2));
}

// Fills the index by hand, to show that entry depends on the child's own unlock stage.
TEST(ConfigIdUnlockIndex, AsksTheUnlockStage) {
    rows = &chained;
    testsupport::EconomyHost host{ShelfClasses()};
    auto& shelf = host.Scene().AddComponent<Shelf>();
    auto& dict = shelf.AddComponent<ConfigIdChildDictComponent>();
    auto& index = dict.AddComponent<ConfigIdUnlockChildDictComponent>();
    Dict::SetFirstConfigId(dict, 1);
    Dict::AddChain<Book>(dict, shelf, chained);
    Unlocked::AddToDict(index, *Dict::GetFirst(dict));
    EXPECT_THAT(UnlockedIds(index), IsEmpty()) << "a locked book is not entered";
    // Setting the flag directly goes round Unlock, which would have entered the book itself.
    Dict::GetFirst(dict)->GetComponent<WrapUnlockComponent>()->isUnlock = true;
    Unlocked::AddToDict(index, *Dict::GetFirst(dict));
    EXPECT_THAT(UnlockedIds(index), ElementsAre(1));
}

// Saves a shelf whose books were unlocked against the chain's order, then loads it into a new host
// to see what is kept and what is worked out again.
TEST(ConfigIdChildrenLoad, TheIndexesAreRebuiltInCreationOrder) {
    rows = &chained;
    std::vector<uint8_t> bytes;
    {
        testsupport::EconomyHost first{ShelfClasses()};
        auto& shelf = first.Scene().AddComponent<Shelf>();
        auto& dict = shelf.AddComponent<ConfigIdChildDictComponent>();
        auto& index = dict.AddComponent<ConfigIdUnlockChildDictComponent>();
        Dict::SetFirstConfigId(dict, 1);
        Dict::AddChain<Book>(dict, shelf, chained);
        // Set so that its loss can be seen: after the load there is no current child.
        Dict::SetCurrent(dict, Dict::Get(dict, 2));
        // Unlocked out of chain order: 3 last.
        for (const int32_t id : {3, 1}) {
            WrapUnlockComponentSystem::Unlock(*Dict::Get(dict, id)->GetComponent<WrapUnlockComponent>(), shelf);
        }
        // Confirms the order before saving, since the loaded index is expected to differ.
        ASSERT_EQ(index.latestUnlockConfigId, 1);
        bytes = testsupport::SaveFileBytes({&shelf});
    }
    testsupport::EconomyHost second{ShelfClasses()};
    testsupport::LoadSaveFile(second.Scene(), bytes);
    const auto& shelf = *second.Scene().GetComponent<Shelf>();
    const auto& dict = *shelf.GetComponent<ConfigIdChildDictComponent>();
    const auto& index = *dict.GetComponent<ConfigIdUnlockChildDictComponent>();

    EXPECT_THAT(DictIds(dict), ElementsAre(1, 2, 3));
    EXPECT_EQ(dict.firstConfigId, 1);
    EXPECT_EQ(IdOf(Dict::GetFirst(dict)), 1);
    EXPECT_EQ(IdOf(Dict::GetPre(dict, 3)), 2);
    EXPECT_EQ(IdOf(Dict::GetNext(dict, 1)), 2);
    EXPECT_EQ(Dict::GetCurrent(dict), nullptr);
    // The order of unlocking, 3 then 1, is not kept. The rebuilt index follows the order in which
    // the books were created.
    EXPECT_THAT(UnlockedIds(index), ElementsAre(1, 3));
    EXPECT_EQ(IdOf(Unlocked::GetLastUnlockChild(index)), 3);
    // The latest child is now 3, the end of the chain, so there is no next. Before the save it was
    // 1, followed by 2.
    EXPECT_EQ(Unlocked::GetNextUnlockChild(index), nullptr);
    EXPECT_TRUE(second.host.log->errors.empty());
}

// The wrapper offers the same lookups as the saved dictionary but leaves nothing on the owner for
// a save to pick up.
TEST(ConfigIdNotSaved, ChildrenOfTheUnsavedDictionaryAreFoundButNeverSaved) {
    rows = &chained;
    testsupport::EconomyHost host{ShelfClasses()};
    auto& shelf = host.Scene().AddComponent<Shelf>();
    auto& wrapper = ConfigIdChildDictNotSerializeComponentFactory::NewComponent(shelf);
    namespace NotSaved = ConfigIdChildDictNotSerializeComponentSystem;
    Note& note = NotSaved::AddToDict<Note>(wrapper, shelf, 5);
    NotSaved::AddToDict<Note>(wrapper, shelf, 6);
    EXPECT_EQ(NotSaved::Get(wrapper, 5), &note);
    EXPECT_TRUE(NotSaved::ContainsKey(wrapper, 6));
    EXPECT_FALSE(NotSaved::ContainsKey(wrapper, 7));
    EXPECT_EQ(NotSaved::GetValueCount(wrapper), 2);
    NotSaved::Remove(wrapper, 5);
    EXPECT_EQ(NotSaved::Get(wrapper, 5), nullptr);
    EXPECT_EQ(NotSaved::GetValueCount(wrapper), 1);
    // The inner dictionary belongs to the wrapper and not to the shelf, which keeps it out of the
    // shelf's own components.
    EXPECT_EQ(NotSaved::Inner(wrapper).Parent(), &wrapper);
    // Null means that the shelf never got a collection of components to save.
    EXPECT_EQ(shelf.ComponentsDB(), nullptr);
}

TEST(ConfigIdSaved, RecordsCarryTheirTagsAndMembersInOrder) {
    using framework::test::Hex;
    testsupport::EconomyHost host;
    auto& owner = host.Scene().AddChild<Note>();
    auto& id = owner.AddComponent<ConfigIdComponent>(7);
    ConfigIdComponentSystem::SetPreConfigId(id, 6);
    ConfigIdComponentSystem::SetNextConfigId(id, 8);
    const auto idBytes = testsupport::SavedEntityBytes(id);
    // After 0xFA comes the tag with its low byte first, F2 03 for 1010, then the count of six
    // members. The id 7 is the second member, and the previous and next ids 6 and 8 come last.
    EXPECT_EQ(idBytes, Hex("FA F2 03 06  FF FF FF FF  07 00 00 00  FF FF FF FF  00 00 00 00 00 00 00 00"
                           "06 00 00 00  08 00 00 00"));
    // The cast does no check, so it relies on the tag having chosen the right class.
    const auto idBack = std::static_pointer_cast<ConfigIdComponent>(testsupport::ReadSavedEntityBytes(idBytes));
    EXPECT_EQ(idBack->configId, 7);
    EXPECT_EQ(idBack->preConfigId, 6);
    EXPECT_EQ(idBack->nextConfigId, 8);

    auto& dict = owner.AddComponent<ConfigIdChildDictComponent>();
    Dict::SetFirstConfigId(dict, 300);
    const auto dictBytes = testsupport::SavedEntityBytes(dict);
    // The tag EC 03 is 1004, with four members. The first id 300 is 0x012C, written as 2C 01 00
    // 00.
    EXPECT_EQ(dictBytes, Hex("FA EC 03 04  FF FF FF FF  2C 01 00 00  FF FF FF FF  00 00 00 00 00 00 00 00"));
    EXPECT_EQ(std::static_pointer_cast<ConfigIdChildDictComponent>(testsupport::ReadSavedEntityBytes(dictBytes))
                  ->firstConfigId,
              300);
}

} // namespace
} // namespace economy
