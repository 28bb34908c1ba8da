/*
 * Fixes the byte layout of saved records by comparing them with hand-written hex, and checks how
 * the reader treats data that departs from it. BinaryPackHelper turns a Save into bytes and back
 * using the tag table, which maps the number stored before an entity to its class. Reading yields
 * loose objects; SaveComponentSystem::Load then attaches them to a scene, which the round-trip
 * tests cover along with the order of the deserialize calls. The hex strings stand for files that
 * players already have, so a change that breaks them breaks old saves.
 */
#include "game/framework/DBComponent.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/framework/EntityScene.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/game/framework/HexBytes.h"
#include "tests/game/framework/SaveTestClasses.h"

namespace framework {

// Takes the database's tag on purpose, to provoke a clash when both classes are registered in one
// table.
struct SameTagAsDatabase final : Entity {
    static constexpr uint16_t kSaveTag = DBComponent::kSaveTag;
};

// A specialization has to be declared in a namespace that encloses the template, so this one and
// its class stand outside the unnamed namespace below.
template <> struct SaveLayout<SameTagAsDatabase> { static constexpr auto members = std::tuple{EntityMember::Id}; };

namespace {
using test::Hex;
using test::ToHex;
using testing::DeserializeJournal;
using testing::Lamp;
using testing::Room;
using testing::Studio;

// Gives the eight bytes of a value as the writer stores them, lowest byte first, for splicing Ids
// chosen at run time into expected hex.
std::string HexOf(int64_t value) {
    SaveWriter writer;
    writer.WriteScalar(value);
    return ToHex(writer.Bytes());
}

class SaveRecord : public ::testing::Test {
protected:
    // The journal outlives a test, so entries left by an earlier one are dropped here.
    void SetUp() override { DeserializeJournal().clear(); }

    std::shared_ptr<Save> Read(const std::vector<uint8_t>& bytes) {
        return BinaryPackHelper::Deserialize<Save>(SavedClasses(), bytes);
    }

    // Turns the expected exception into its text, so a table of cases can compare messages. Other
    // exception types pass through and fail the test. A read that succeeds gives a text that
    // matches none of the expected messages.
    std::string ReadFailure(const std::vector<uint8_t>& bytes) {
        try {
            (void)Read(bytes);
        } catch (const SaveFormatError& e) {
            return e.what();
        }
        return "(no failure)";
    }

    // Declared before scene, which is bound to a reference taken from it.
    testing::FrameworkHost host{testing::SaveTestClassList()};
    EntityScene& scene = host.Scene();
};

TEST_F(SaveRecord, NewSaveWithAnEmptyDatabaseIsFortyFiveKnownBytes) {
    auto& saves = scene.AddComponent<SaveComponent>();
    Save& save = SaveComponentSystem::CreateSave(saves, 1);
    SaveSystem::AddEntity(save, scene.AddComponent<DBComponent>());
    ASSERT_NE(save.Id(), 0);

    // The Save takes 25 bytes: member count 1, absent set 4, slot 4, absent set 4, Id 8 and entity
    // count 4. The database takes 20: FA and a two-byte tag, member count 1, two absent sets of 4
    // each and Id 8. The tag bytes 11 27 are 0x2711, or 10001, with the low byte first.
    const std::string expected = "05 FF FF FF FF 01 00 00 00 FF FF FF FF " + HexOf(save.Id()) +
                                 " 01 00 00 00 FA 11 27 03 FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00";
    const std::vector<uint8_t> bytes = BinaryPackHelper::Serialize(SavedClasses(), save);
    EXPECT_EQ(bytes.size(), 45u);
    EXPECT_EQ(ToHex(bytes), expected);

    const auto back = Read(bytes);
    EXPECT_EQ(back->Index(), 1);
    EXPECT_EQ(back->Id(), save.Id());
    EXPECT_EQ(back->ComponentsDB(), nullptr);
    EXPECT_EQ(back->ChildrenDB(), nullptr);
    // An entity set that was written with one entry comes back present, while the two absent sets
    // above come back as null and not as empty ones.
    ASSERT_TRUE(back->entities.has_value());
    ASSERT_EQ(back->entities->Size(), 1u);
    const Entity& db = *back->entities->begin()->value;
    EXPECT_TRUE(IsA<DBComponent>(db));
    EXPECT_EQ(db.Id(), 0);
    EXPECT_EQ(db.ComponentsDB(), nullptr);
    EXPECT_EQ(db.ChildrenDB(), nullptr);
    EXPECT_TRUE(db.IsDisposed()) << "reading builds objects; attaching them is the loader's step";
}

// A Save whose one entity is a DBComponent holding `collection` as its only child.
std::vector<uint8_t> SaveWithCollection(const std::string& collection) {
    // The head is the Save of slot 1 with Id 7 and one entity. The database follows with no
    // components and a child count of 1, then the given collection, then the database's own Id 0.
    // The Id comes after the children, so a collection of the wrong length shifts it and the read
    // goes wrong.
    return Hex("05 FF FF FF FF 01 00 00 00 FF FF FF FF 07 00 00 00 00 00 00 00 01 00 00 00 FA 11 27 03 FF FF FF FF"
               " 01 00 00 00 " +
               collection + " 00 00 00 00 00 00 00 00");
}

// Each case changes just the collection and checks the object that results. Cases marked as
// writing back must also reproduce their bytes exactly. The others use forms that the reader
// accepts but the writer does not produce, so they are checked in one direction.
TEST_F(SaveRecord, LayoutCases) {
    struct Case {
        const char* what;
        std::string collection; // the DBCollection's union header and record
        bool writesBack;        // the writer produces exactly these bytes again
        std::function<void(const DBCollection&)> check;
    };
    // Casts without a check, which holds because SaveWithCollection puts a single database in the
    // Save and a single child under it.
    const auto collectionOf = [](const Save& save) -> const DBCollection& {
        const Entity& db = *save.entities->begin()->value;
        return static_cast<const DBCollection&>(*db.ChildrenDB()->begin()->value);
    };
    const Case cases[] = {
        {"absent map and sets", "FA 12 27 05 FF FF FF FF 00 00 00 00 FF FF FF FF 09 00 00 00 00 00 00 00 FF FF FF FF",
         true,
         [](const DBCollection& c) {
             // A count of FF FF FF FF, which is -1, means absent, while 00 00 00 00 means present
             // but empty. The two must stay apart, or the record would not write back the same.
             EXPECT_EQ(c.ComponentsDB(), nullptr);
             EXPECT_EQ(c.ChildrenDB(), nullptr);
             EXPECT_FALSE(c.childDict.has_value());
             EXPECT_EQ(c.Id(), 9);
         }},
        {"empty map and sets",
         "FA 12 27 05 00 00 00 00 FC FF FF FF 03 00 00 00 61 62 63 00 00 00 00 09 00 00 00 00 00 00 00 00 00 00 00",
         true,
         [](const DBCollection& c) {
             // The string "abc" is stored as FC FF FF FF, which is -4 or the complement of 3, then
             // a length of 3, then the three letters. An empty string is a single zero count, as
             // in the case before.
             ASSERT_NE(c.ComponentsDB(), nullptr);
             EXPECT_TRUE(c.ComponentsDB()->Empty());
             ASSERT_NE(c.ChildrenDB(), nullptr);
             EXPECT_TRUE(c.ChildrenDB()->Empty());
             ASSERT_TRUE(c.childDict.has_value());
             EXPECT_TRUE(c.childDict->Empty());
             EXPECT_EQ(c.typeName, "abc");
         }},
        {"union headers 251 to 255 read as no entity",
         "FA 12 27 05 FF FF FF FF 00 00 00 00 FF FF FF FF 09 00 00 00 00 00 00 00 05 00 00 00"
         " 01 00 00 00 00 00 00 00 FB 02 00 00 00 00 00 00 00 FC 03 00 00 00 00 00 00 00 FD"
         " 04 00 00 00 00 00 00 00 FE 05 00 00 00 00 00 00 00 FF",
         false,
         [](const DBCollection& c) {
             // The map holds keys 1 to 5, whose values are the single bytes FB to FF. Each entry
             // keeps its key and gets a null value, so the map has five entries and not none.
             ASSERT_TRUE(c.childDict.has_value());
             EXPECT_EQ(c.childDict->Size(), 5u);
             for (const auto& entry : *c.childDict)
                 EXPECT_EQ(entry.value, nullptr) << entry.key;
         }},
        {"fewer members read with the rest empty", "FA 12 27 02 FF FF FF FF FC FF FF FF 03 00 00 00 61 62 63", false,
         [](const DBCollection& c) {
             // The record announces two members and ends after the name. The Id that follows in
             // the stream belongs to the database, so the reader must not go on to fill the other
             // three members from it.
             EXPECT_EQ(c.typeName, "abc");
             EXPECT_EQ(c.Id(), 0);
             EXPECT_FALSE(c.childDict.has_value()) << "missing members are empty, not as the constructor made them";
         }},
        {"an entity filed in the map",
         "FA 12 27 05 FF FF FF FF 00 00 00 00 FF FF FF FF 09 00 00 00 00 00 00 00 01 00 00 00"
         " 2A 00 00 00 00 00 00 00 FA 42 9C 04 FF FF FF FF FF FF FF FF 2A 00 00 00 00 00 00 00 00 00 00 00 00 00 F8 3F",
         true,
         [](const DBCollection& c) {
             // Key 2A is 42. The value starts with FA 42 9C, tag 40002 for a Room, with four
             // members: two absent sets, Id 42 and a double whose last bytes F8 3F make it 1.5.
             ASSERT_TRUE(c.childDict.has_value());
             const std::shared_ptr<Entity>* filed = c.childDict->Find(42);
             ASSERT_NE(filed, nullptr);
             ASSERT_TRUE(IsA<Room>(**filed));
             EXPECT_EQ(static_cast<const Room&>(**filed).money, 1.5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> bytes = SaveWithCollection(c.collection);
        const auto save = Read(bytes);
        c.check(collectionOf(*save));
        if (c.writesBack) {
            EXPECT_EQ(ToHex(BinaryPackHelper::Serialize(SavedClasses(), *save)), ToHex(bytes))
                << "writes back the same bytes";
        }
    }
}

// The message is checked as well as the failure, since it is what tells the causes apart. The
// numbers come from the bytes: 39 30 is tag 12345, and E8 03 is a count of 1000 with four bytes
// left. In the last case the valid save ends at byte 45, so the two extra bytes are reported
// there.
TEST_F(SaveRecord, DamagedRecordsFailWithAClearError) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", {}, "ends inside a byte"},
        {"no Save at all", Hex("FF"), "the data holds no Save"},
        {"more members than the class",
         SaveWithCollection("FA 12 27 06 FF FF FF FF 00 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 FF FF FF FF 00"),
         "DBCollection has 5 members, the record announces 6"},
        {"unknown tag", SaveWithCollection("FA 39 30 00"), "unknown save tag 12345 for Entity"},
        {"count larger than the bytes left",
         Hex("05 FF FF FF FF 01 00 00 00 FF FF FF FF 07 00 00 00 00 00 00 00 E8 03 00 00 FA 11 27 03"),
         "collection count 1000 exceeds the 4 bytes left"},
        {"no entity in a saved set", SaveWithCollection("FF"), "a saved set holds an empty entry"},
        {"a newer Save layout", Hex("06 FF FF FF FF"), "Save has 5 members, the record announces 6"},
        // A flipped bit can make a record end early; whatever follows it would be dropped without a word.
        {"bytes after the record", Hex("00 00"), "bytes after the Save record: 1 (at byte 1)"},
        {"a Save record with junk appended",
         Hex("05 FF FF FF FF 01 00 00 00 FF FF FF FF 07 00 00 00 00 00 00 00 01 00 00 00 FA 11 27 03 FF FF FF FF FF"
             " FF FF FF 00 00 00 00 00 00 00 00 0A 0B"),
         "bytes after the Save record: 2 (at byte 45)"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(ReadFailure(c.bytes), ::testing::HasSubstr(c.message)) << c.what;
}

// A member whose declared class is exact needs no tag, so the lamp's record follows the desk's Id
// directly, without the FA prefix that entities in sets carry.
TEST_F(SaveRecord, MemberOfAnExactClassIsWrittenInPlace) {
    auto desk = Entity::Create<testing::Desk>();
    desk->lamp = Entity::Create<Lamp>();
    desk->lamp->on = true;
    // 18 bytes: member count, absent set, the switch as 01, another absent set and Id 0.
    const std::string lampBytes = "04 FF FF FF FF 01 FF FF FF FF 00 00 00 00 00 00 00 00";
    const std::string deskHead = "04 FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00 ";
    EXPECT_EQ(ToHex(BinaryPackHelper::Serialize(SavedClasses(), *desk)), deskHead + lampBytes);

    const auto back = BinaryPackHelper::Deserialize<testing::Desk>(SavedClasses(), Hex(deskHead + lampBytes));
    ASSERT_NE(back->lamp, nullptr);
    EXPECT_TRUE(back->lamp->on);
    // A single FF where the record would start stands for no lamp.
    EXPECT_EQ(BinaryPackHelper::Deserialize<testing::Desk>(SavedClasses(), Hex(deskHead + "FF"))->lamp, nullptr);
}

// The nesting limit keeps a damaged file from driving the recursive reader deeper and deeper into
// the stack.
TEST_F(SaveRecord, NestingBeyondTheLimitFails) {
    // Rooms inside rooms, each record one level deeper than its parent.
    std::string bytes = "05 FF FF FF FF 01 00 00 00 FF FF FF FF 07 00 00 00 00 00 00 00 01 00 00 00";
    // Each step opens a room that announces one child, so the next record lies one level deeper.
    // The data simply stops after the last room, so the depth has to be checked before the missing
    // rest is noticed, or the message would be a different one.
    for (int depth = 0; depth < SaveReader::kMaxDepth + 1; ++depth)
        bytes += " FA 42 9C 04 FF FF FF FF 01 00 00 00";
    EXPECT_THAT(ReadFailure(Hex(bytes)), ::testing::HasSubstr("nested deeper than 64"));
}

TEST_F(SaveRecord, WritingAClassWithoutTagFailsAndWritesNothing) {
    // Can be added to the scene and to the Save like other entities; the missing tag matters when
    // the Save is written.
    struct Untagged final : Entity {};
    auto& saves = scene.AddComponent<SaveComponent>();
    Save& save = SaveComponentSystem::CreateSave(saves, 1);
    SaveSystem::AddEntity(save, scene.AddComponent<Untagged>());
    EXPECT_THAT([&] { (void)BinaryPackHelper::Serialize(SavedClasses(), save); },
                ::testing::ThrowsMessage<SaveFormatError>(::testing::HasSubstr("has no save tag")));
}

// A save cut short must not pass for a smaller valid one. Records announce their member count and
// collections their size up front, so a cut at any length, from 0 to one byte short of the end,
// leaves something promised but absent.
TEST_F(SaveRecord, EveryTruncationOfAWrittenSaveFails) {
    auto& saves = scene.AddComponent<SaveComponent>();
    Save& save = SaveComponentSystem::CreateSave(saves, 1);
    auto& studio = scene.AddComponent<Studio>();
    studio.name = "loft";
    // Adds a child with a component of its own, so the cuts also fall inside nested records.
    studio.AddChild<Room>().AddComponent<Lamp>();
    SaveSystem::AddEntity(save, studio);
    const std::vector<uint8_t> full = BinaryPackHelper::Serialize(SavedClasses(), save);
    for (size_t length = 0; length < full.size(); ++length) {
        const std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW((void)Read(cut), SaveFormatError) << "length " << length;
    }
}

// A tag must lead to one class, or a file could be read as the wrong one. Registering the same
// class again is refused too, and after either failure the table still holds the first entry
// alone.
TEST(SaveTagTable, ATagRegisteredTwiceFailsNamingBothClassesAndKeepsTheFirst) {
    const std::string database(TypeOf<DBComponent>().FullName());
    struct Case {
        const char* what;
        void (*registerAgain)(SaveTagTable&);
        std::string message;
    };
    const Case cases[] = {
        {"another class with the tag", [](SaveTagTable& t) { t.Register<SameTagAsDatabase>(); },
         "save tag 10001 is registered twice: " + database + " and " +
             std::string(TypeOf<SameTagAsDatabase>().FullName())},
        {"the class again", [](SaveTagTable& t) { t.Register<DBComponent>(); },
         "save tag 10001 is registered twice: " + database + " and " + database},
    };
    for (const Case& c : cases) {
        // A fresh table for each case leaves the shared one untouched.
        SaveTagTable tags;
        tags.Register<DBComponent>();
        EXPECT_THAT([&] { c.registerAgain(tags); }, ::testing::ThrowsMessage<std::logic_error>(c.message)) << c.what;
        EXPECT_EQ(tags.Size(), 1u) << c.what;
        ASSERT_NE(tags.FindByTag(DBComponent::kSaveTag), nullptr) << c.what;
        EXPECT_EQ(tags.FindByTag(DBComponent::kSaveTag)->type, &TypeOf<DBComponent>()) << c.what;
    }
}

} // namespace
} // namespace framework

namespace framework {
namespace {

// Builds a tree that uses each kind of content at once, writes it, and rebuilds it in a second
// host. The first host is gone by then, so values, parents and lookups must all come from the
// bytes.
TEST(SaveRoundTrip, TreeWithChildrenComponentsAndDatabaseComesBackWhole) {
    std::vector<uint8_t> bytes;
    int64_t firstRoomId = 0;
    int64_t secondRoomId = 0;
    {
        testing::FrameworkHost host{testing::SaveTestClassList()};
        EntityScene& scene = host.Scene();
        Save& save = SaveComponentSystem::CreateSave(scene.AddComponent<SaveComponent>(), 1);
        auto& db = scene.AddComponent<DBComponent>();
        auto filed = Entity::Create<Room>();
        // Set by hand, because this room is filed in the database and does not enter the tree.
        filed->SetId(77);
        filed->money = 3;
        DBComponentSystem::Save(db, filed);
        auto& studio = scene.AddComponent<Studio>();
        // The last three bytes encode one character in UTF-8, so the name has 8 bytes but 6
        // characters, and confusing the two lengths would show.
        studio.name = "loft \xE9\x9F\xB3";
        studio.level = 12;
        studio.flags.emplace();
        // Key 9 goes in before key 2, so finding 9 first after the load proves that insertion
        // order is kept and keys are not sorted.
        studio.flags->Insert(9, true);
        studio.flags->Insert(2, false);
        auto& first = studio.AddChild<Room>();
        first.money = 10;
        first.AddComponent<Lamp>().on = true;
        auto& second = studio.AddChild<Room>();
        second.money = 20;
        studio.AddComponent<Lamp>();
        firstRoomId = first.Id();
        secondRoomId = second.Id();
        SaveSystem::AddEntity(save, db);
        SaveSystem::AddEntity(save, studio);
        bytes = BinaryPackHelper::Serialize(SavedClasses(), save);
    }

    testing::FrameworkHost host{testing::SaveTestClassList()};
    EntityScene& scene = host.Scene();
    auto& saves = scene.AddComponent<SaveComponent>();
    // Cleared right before reading, so that the journal holds the calls of this load alone.
    DeserializeJournal().clear();
    const auto save = BinaryPackHelper::Deserialize<Save>(SavedClasses(), bytes);
    SaveComponentSystem::Load(saves, save);

    EXPECT_EQ(SaveComponentSystem::GetCurrent(saves), save.get());
    const Studio* studio = scene.GetComponent<Studio>();
    ASSERT_NE(studio, nullptr);
    EXPECT_FALSE(studio->IsDisposed());
    EXPECT_EQ(studio->name, "loft \xE9\x9F\xB3");
    EXPECT_EQ(studio->level, 12);
    ASSERT_TRUE(studio->flags.has_value());
    EXPECT_EQ(studio->flags->Size(), 2u);
    EXPECT_EQ(studio->flags->begin()->key, 9);

    const Room* first = studio->GetChild<Room>(firstRoomId);
    const Room* second = studio->GetChild<Room>(secondRoomId);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Parent(), studio);
    EXPECT_EQ(first->money, 10);
    EXPECT_EQ(second->money, 20);
    ASSERT_NE(first->GetComponent<Lamp>(), nullptr);
    EXPECT_TRUE(first->GetComponent<Lamp>()->on);
    EXPECT_EQ(second->GetComponent<Lamp>(), nullptr);
    ASSERT_NE(studio->GetComponent<Lamp>(), nullptr);
    EXPECT_FALSE(studio->GetComponent<Lamp>()->on);

    // Bottom-up: each entity's children (with their subtrees), then its components, then itself.
    const std::vector<std::string> order = {"Lamp 0", "Room " + std::to_string(firstRoomId),
                                            "Room " + std::to_string(secondRoomId), "Lamp 0", "Studio 0"};
    EXPECT_EQ(DeserializeJournal(), order);

    const DBComponent* db = scene.GetComponent<DBComponent>();
    ASSERT_NE(db, nullptr);
    ASSERT_NE(DBComponentSystem::GetCollection<Room>(*db), nullptr);
    const Room* filed = DBComponentSystem::Query<Room>(*db, 77);
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->money, 3);
    EXPECT_TRUE(filed->IsDisposed()) << "filed entities stay out of the tree";

    // Writing the attached Save again gives the same bytes, so loading has not altered Ids, order
    // or values.
    EXPECT_EQ(test::ToHex(BinaryPackHelper::Serialize(SavedClasses(), *save)), test::ToHex(bytes));
}

// Tries two clashes with what is already there: a Save for an occupied slot, and a Save for a free
// slot whose studio meets one in the scene.
TEST(SaveRoundTrip, SecondSaveOfOneSlotAndAClassAlreadyPresentFail) {
    testing::FrameworkHost host{testing::SaveTestClassList()};
    EntityScene& scene = host.Scene();
    auto& saves = scene.AddComponent<SaveComponent>();
    (void)SaveComponentSystem::CreateSave(saves, 1);
    auto again = std::static_pointer_cast<Save>(TypeOf<Save>().Construct());
    again->index = 1;
    again->SetId(5);
    EXPECT_THROW(SaveComponentSystem::Load(saves, again), std::invalid_argument);

    scene.AddComponent<Studio>();
    auto loaded = std::static_pointer_cast<Save>(TypeOf<Save>().Construct());
    // Slot 2 is free, so the clash of the two studios is what makes this load fail.
    loaded->index = 2;
    loaded->SetId(6);
    auto studio = TypeOf<Studio>().Construct();
    loaded->entities->Insert(studio.get(), studio);
    EXPECT_THAT([&] { SaveComponentSystem::Load(saves, loaded); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("entity already has component: ")));
}

// Filing a second entity under a used Id changes nothing: the query still gives the money of the
// first, 1 and not 2. Both rooms belong to one class and so share one collection, which is the
// database's single child.
TEST(DBComponent, FilingKeepsTheFirstOfOneIdAndNullIsLogged) {
    testing::FrameworkHost host{testing::SaveTestClassList()};
    auto& db = host.Scene().AddComponent<DBComponent>();
    auto first = Entity::Create<Room>();
    first->SetId(4);
    first->money = 1;
    auto second = Entity::Create<Room>();
    second->SetId(4);
    second->money = 2;
    DBComponentSystem::Save(db, first);
    DBComponentSystem::Save(db, second);
    EXPECT_EQ(DBComponentSystem::Query<Room>(db, 4)->money, 1);
    EXPECT_EQ(DBComponentSystem::Query(db, 4, "no such collection"), nullptr);
    EXPECT_EQ(db.Children().Size(), 1u);

    // Tried once as a typed empty pointer and once as a bare nullptr; each call logs one error and
    // returns normally.
    DBComponentSystem::Save(db, std::shared_ptr<Entity>());
    DBComponentSystem::Save(db, nullptr);
    EXPECT_EQ(host.log->errors, (std::vector<std::string>{"save entity is null", "save entity is null"}));
}

} // namespace
} // namespace framework
