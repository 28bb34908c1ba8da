/*
 * Runs the save component against real files in a temporary folder and checks what lands on disk,
 * what a later start reads back and what gets logged. A typical test builds a scene in a
 * FrameworkHost, saves through SaveIOComponentSystem, destroys that host and loads the file in a
 * second one, so the second run has its entities from the file. Damaged input is either raw bytes
 * or a loose entity tree serialized by SaveOf, which can hold combinations the load has to refuse.
 * SaveTriggers extends the fixture with frames of one second to drive the periodic save.
 */
#include "game/framework/SaveIOComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveDataStore.h"
#include "game/framework/DBComponent.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/Root.h"
#include "game/framework/SaveEvents.h"
#include "game/framework/TimeScaleComponent.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/game/framework/HexBytes.h"
#include "tests/game/framework/SaveTestClasses.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace framework {
namespace {
namespace fs = std::filesystem;
using test::Hex;
using ::testing::HasSubstr;
using testing::RecordingLogOutput;
using testing::Studio;

// Reads the whole file in binary mode, so no byte is translated on the way. A file that cannot be
// opened gives an empty vector rather than an error, so a comparison with non-empty bytes also
// proves that the file exists.
std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file directly, without going through the store: no backup is made and
// nothing is logged. The parent folder has to exist already, and a failed write is not reported
// here.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test its own data folder and helpers that build the save components. Test bodies
// create their hosts as locals, which are destroyed before TearDown runs, so the folder setting
// outlives every scene that may use it.
class SaveFile : public ::testing::Test {
protected:
    // The data folder has to be installed before a test adds a SaveIOComponent, since the paths
    // the component uses are expected to lie in folder_. Logging to standard error goes off
    // because many tests provoke warnings and errors on purpose.
    void SetUp() override {
        platform::InstallDataFolder(folder_);
        platform::SetLogToStandardError(false);
    }
    // Both settings are process-wide, so they are put back for the tests that follow in the same
    // run.
    void TearDown() override {
        platform::SetLogToStandardError(true);
        platform::InstallDataFolder({});
    }

    /// The root scene's save components as start-up links them.
    struct Game {
        // Both members refer to components owned by the scene, so a Game must not be used after
        // its host is destroyed.
        SaveIOComponent& io;
        SaveComponent& saves;
    };
    // Adds both components and links them by hand. Without the link a save request ends in the "no
    // SaveComponent is linked" error. The gameRunning flag is left alone, so a test that goes on
    // to save as a running game sets it itself.
    static Game StartGame(EntityScene& scene) {
        auto& io = scene.AddComponent<SaveIOComponent>();
        auto& saves = scene.AddComponent<SaveComponent>();
        io.SaveComponent = EntityRef<SaveComponent>(saves);
        return {io, saves};
    }

    /// A first start, run to the game: a new Save with a database and a studio called `name`.
    static Game NewGame(EntityScene& scene, const std::string& name) {
        // The database goes into the Save before the studio, and that order is kept in the file.
        // Tests that read a saved file back step over the first entry to reach the studio, so
        // swapping the two AddEntity calls would make them cast a database to a Studio.
        Game game = StartGame(scene);
        // The focus, pause and quit saves are skipped with a warning while this is false.
        game.io.gameRunning = true;
        Save& save = SaveComponentSystem::CreateSave(game.saves, game.saves.currentIndex);
        SaveSystem::AddEntity(save, scene.AddComponent<DBComponent>());
        auto& studio = scene.AddComponent<Studio>();
        studio.name = name;
        SaveSystem::AddEntity(save, studio);
        return game;
    }

    // The file of slot 1, which is the slot NewGame fills through currentIndex.
    [[nodiscard]] fs::path SavePath() const { return folder_ / "SaveFile1.data"; }

    // Declared before folder_, because members are initialised in declaration order and folder_
    // copies its path from here.
    testsupport::TempFolder temp_{"save-file"};
    const fs::path folder_ = temp_.Path();
};

// The inner block ends the first run: its host is destroyed before the second is built, so the
// studio found afterwards can only have come from the file. The second run starts with just the
// two save components and gets its studio and database from the load.
TEST_F(SaveFile, SavedGameLoadsBackIntoANewRun) {
    {
        testing::FrameworkHost host{testing::SaveTestClassList()};
        Game game = NewGame(host.Scene(), "first run");
        EXPECT_EQ(SaveIOComponentSystem::GetSaveFileName(1), "SaveFile1.data");
        EXPECT_EQ(SaveIOComponentSystem::GetSaveFilePath(game.io, 1), SavePath());
        EXPECT_FALSE(SaveIOComponentSystem::FileExist(game.io, 1));
        SaveIOComponentSystem::SaveImmediate(game.io);
        EXPECT_TRUE(SaveIOComponentSystem::FileExist(game.io, 1));
        // A Save record begins with its member count, and a Save has five members.
        EXPECT_EQ(FileBytes(SavePath()).front(), 0x05);
        EXPECT_TRUE(host.log->errors.empty());
    }
    testing::FrameworkHost host{testing::SaveTestClassList()};
    Game game = StartGame(host.Scene());
    const auto save = SaveIOComponentSystem::Load(game.io, SaveIOComponentSystem::GetSaveFilePath(game.io, 1));
    // Load hands back the same object that it filed as the current Save, not a copy of it.
    EXPECT_EQ(SaveComponentSystem::GetCurrent(game.saves), save.get());
    ASSERT_NE(host.Scene().GetComponent<Studio>(), nullptr);
    EXPECT_EQ(host.Scene().GetComponent<Studio>()->name, "first run");
    EXPECT_NE(host.Scene().GetComponent<DBComponent>(), nullptr);
}

// Ids are built from the time, so a clock set back could hand out an Id that the file already
// uses. The first run starts 86,400,000 ms, one day, after the default start time and the second
// at the default, yet its new room has to get a larger Id than the saved one.
TEST_F(SaveFile, IdsAfterALoadNeverRepeatSavedOnesWhenTheClockWentBack) {
    constexpr int64_t kLater = testing::FrameworkHost::kDefaultStartUtcMs + 86'400'000;
    int64_t savedRoomId = 0;
    {
        testing::FrameworkHost host{testing::SaveTestClassList(), kLater};
        Game game = NewGame(host.Scene(), "studio");
        savedRoomId = host.Scene().GetComponent<Studio>()->AddChild<testing::Room>().Id();
        SaveIOComponentSystem::SaveImmediate(game.io);
    }
    testing::FrameworkHost host{testing::SaveTestClassList()}; // a day earlier
    Game game = StartGame(host.Scene());
    (void)SaveIOComponentSystem::Load(game.io, SavePath());
    Studio& studio = *host.Scene().GetComponent<Studio>();
    const int64_t newRoomId = studio.AddChild<testing::Room>().Id();
    EXPECT_GT(newRoomId, savedRoomId);
    // The loaded room and the new one are both there; with equal Ids they could not both be
    // children of one studio.
    EXPECT_EQ(studio.Children().Size(), 2u);
}

// Two different gaps are tried in turn: first no linked SaveComponent, then a linked one without a
// Save for the current slot. Neither call throws. Each adds one error to the log, and no file
// appears.
TEST_F(SaveFile, ASaveRequestWithNothingToSaveIsAnErrorAndAFailedSave) {
    testing::FrameworkHost host{testing::SaveTestClassList()};
    auto& io = host.Scene().AddComponent<SaveIOComponent>();
    // Set so that the request counts as one of a running game and its refusal is an error, not the
    // warning given before start-up is done.
    io.gameRunning = true;
    SaveIOComponentSystem::Save(io); // no SaveComponent linked
    EXPECT_TRUE(SaveIOComponent::lastSaveFailed);
    io.SaveComponent = EntityRef<SaveComponent>(host.Scene().AddComponent<SaveComponent>());
    EXPECT_FALSE(SaveIOComponentSystem::TrySaveImmediate(io)); // no Save for the current slot
    EXPECT_FALSE(fs::exists(SavePath()));
    ASSERT_EQ(host.log->errors.size(), 2u);
    EXPECT_THAT(host.log->errors[0], HasSubstr("no SaveComponent is linked"));
    EXPECT_THAT(host.log->errors[1],
                HasSubstr("nothing saved to " + SavePath().string() + ": there is no Save for slot 1"));
}

// The three inputs are well-formed records that name the wrong slot. In the 25-byte ones, the four
// bytes after the first FF group are the slot, 02 00 00 00 or 00 00 00 00, followed by Id 7 and an
// empty entity list. The single zero byte announces no members at all, so the slot is read as
// empty. Path and components both stand for slot 1, so each load must fail.
TEST_F(SaveFile, ASaveOfAnotherSlotIsUnreadableAndKept) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // A Save filed under another slot than the one it was read for would never be found, so never saved.
    const Case cases[] = {
        {"one zero byte: a Save record with no members", {0x00}},
        {"slot 2", Hex("05 FF FF FF FF 02 00 00 00 FF FF FF FF 07 00 00 00 00 00 00 00 00 00 00 00")},
        {"slot 0", Hex("05 FF FF FF FF 00 00 00 00 FF FF FF FF 07 00 00 00 00 00 00 00 00 00 00 00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(SavePath(), c.bytes);
        testing::FrameworkHost host{testing::SaveTestClassList()};
        Game game = StartGame(host.Scene());
        EXPECT_THAT(
            [&] { (void)SaveIOComponentSystem::Load(game.io, SavePath()); },
            ::testing::ThrowsMessage<SaveFormatError>(HasSubstr(SavePath().string() + ": the save is for slot")));
        // A refused Save must leave no trace: no current Save, an empty slot map, and the file
        // unchanged byte for byte.
        EXPECT_EQ(SaveComponentSystem::GetCurrent(game.saves), nullptr);
        EXPECT_TRUE(game.saves.saveFiles.Empty());
        // The failed load sets this flag so that a later save does not replace the file the player
        // still has.
        EXPECT_TRUE(game.io.keepUnreadableFile);
        EXPECT_EQ(FileBytes(SavePath()), c.bytes);
    }
}

// Follows a recovery from end to end: the load falls back to the backup, the damaged bytes move to
// a numbered file beside the save, one warning names both files, and saving then works as before.
TEST_F(SaveFile, ADamagedFileWithAGoodBackupLoadsTheBackupAndKeepsTheDamagedFileAside) {
    {
        testing::FrameworkHost host{testing::SaveTestClassList()};
        Game game = NewGame(host.Scene(), "backed up");
        SaveIOComponentSystem::SaveImmediate(game.io);
        SaveIOComponentSystem::SaveImmediate(game.io); // the first file becomes the backup
    }
    // Five members are announced, but the four-byte count of the first one stops after one byte,
    // so the reader runs out of data.
    const std::vector<uint8_t> damaged = {0x05, 0xFF};
    WriteFile(SavePath(), damaged);

    testsupport::LogCapture log;
    testing::FrameworkHost host{testing::SaveTestClassList()};
    Game game = StartGame(host.Scene());
    (void)SaveIOComponentSystem::Load(game.io, SavePath());
    ASSERT_NE(host.Scene().GetComponent<Studio>(), nullptr);
    EXPECT_EQ(host.Scene().GetComponent<Studio>()->name, "backed up");
    // The first free number is used, and the folder holds no earlier damaged file, hence 1.
    const fs::path aside = SavePath().string() + ".damaged-1";
    EXPECT_EQ(FileBytes(aside), damaged);
    const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0],
                HasSubstr(SavePath().string() + " cannot be read (" + SavePath().string() + ": save data"));
    EXPECT_THAT(warnings[0], HasSubstr(platform::SaveDataStore::BackupPath(SavePath()).string() + " is loaded"));

    // The game goes on saving as usual.
    game.io.gameRunning = true;
    // After a recovery the save path is writable again, unlike after a load that found no usable
    // backup. The new file must read as slot 1, and the file set aside must keep its bytes through
    // this save.
    EXPECT_TRUE(SaveIOComponentSystem::TrySaveImmediate(game.io));
    EXPECT_EQ(BinaryPackHelper::Deserialize<Save>(SavedClasses(), FileBytes(SavePath()))->Index(), 1);
    EXPECT_EQ(FileBytes(aside), damaged);
}

// The bytes of a Save of slot 1 that lists `topLevel`, loose entities built the way the reader builds them.
std::vector<uint8_t> SaveOf(const std::vector<std::shared_ptr<Entity>>& topLevel) {
    (void)testing::SaveTestClassList(); // enters the test's classes in the tag table
    // The entities are never attached to a scene, so the rules a live tree enforces do not apply,
    // and forbidden combinations can be written. The constructor has already made the entities
    // set, which is why it can be filled without emplacing it.
    auto save = Entity::Create<Save>();
    save->index = 1;
    // An arbitrary non-zero Id.
    save->SetId(7);
    for (const std::shared_ptr<Entity>& entity : topLevel)
        save->entities->Insert(entity.get(), entity);
    // Needs the class list call above: a class missing from the tag table cannot be written.
    return BinaryPackHelper::Serialize(SavedClasses(), *save);
}

// The name tells the tests which file was loaded: "damaged" for the save itself, "backed up" for
// its backup.
std::shared_ptr<testing::Studio> StudioNamed(const std::string& name) {
    auto studio = Entity::Create<testing::Studio>();
    studio->name = name;
    return studio;
}

// Sets are keyed by the entity's address, so two entities with the same Id can both be inserted,
// which the duplicate cases rely on. The default Id 0 is what components carry; children need one
// of their own. The set keeps the entity alive, so the returned reference stays valid after the
// parameter is gone.
template <class T> T& Held(EntitySet& set, std::shared_ptr<T> entity, int64_t id = 0) {
    entity->SetId(id);
    set.Insert(entity.get(), entity);
    return *entity;
}

// Each file here decodes without a read error, but describes a tree that cannot be built. The
// check has to come before anything is attached, so that a refusal leaves the scene as it was.
// Every case runs twice, without a backup, where the load throws the reason, and with one, where
// the reason goes into the warning.
TEST_F(SaveFile, WhatTheTreeRefusesOrTheGameNeverBuildsMakesTheFileUnreadableBeforeAnyOfItLoads) {
    struct Case {
        const char* what;
        // A plain function, so the bytes are built inside the loop, within the trace of their
        // case.
        std::vector<uint8_t> (*bytes)();
        const char* reason;
    };
    const Case cases[] = {
        {"two rooms with one Id",
         [] {
             // Both rooms carry Id 5 but have different addresses, so the set accepts them and
             // both are written.
             auto studio = StudioNamed("damaged");
             Held(studio->EnsureChildrenDB(), Entity::Create<testing::Room>(), 5);
             Held(studio->EnsureChildrenDB(), Entity::Create<testing::Room>(), 5);
             return SaveOf({studio});
         },
         "two children with Id 5 under one Studio"},
        {"two lamps on one room",
         [] {
             // Both lamps have the component Id 0. It is their shared class that clashes, since an
             // entity holds one component of a class.
             auto studio = StudioNamed("damaged");
             auto& room = Held(studio->EnsureChildrenDB(), Entity::Create<testing::Room>(), 5);
             Held(room.EnsureComponentsDB(), Entity::Create<testing::Lamp>());
             Held(room.EnsureComponentsDB(), Entity::Create<testing::Lamp>());
             return SaveOf({studio});
         },
         "two Lamp components on one Room"},
        {"the studio listed twice",
         [] {
             return SaveOf({StudioNamed("damaged"), StudioNamed("damaged")});
         },
         "the top-level component Studio is listed twice"},
        // A class tag flipped into another class of a layout that reads as well: no studio holds lamps.
        {"a lamp among the studio's children",
         [] {
             // The Id 5 is a proper child Id, so the class is the one thing wrong with this entry.
             auto studio = StudioNamed("damaged");
             Held(studio->EnsureChildrenDB(), Entity::Create<testing::Lamp>(), 5);
             return SaveOf({studio});
         },
         "a Lamp cannot be a child of a Studio"},
        {"a room as a component",
         [] {
             // The reverse of the previous case: a class meant to be a child, filed among the
             // components.
             auto studio = StudioNamed("damaged");
             Held(studio->EnsureComponentsDB(), Entity::Create<testing::Room>());
             return SaveOf({studio});
         },
         "a Room cannot be a component of a Studio"},
        {"a room at the top", [] { return SaveOf({Entity::Create<testing::Room>()}); },
         "a Room cannot be a top-level component"},
    };
    const fs::path backup = platform::SaveDataStore::BackupPath(SavePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> damaged = c.bytes();
        for (const bool withBackup : {false, true}) {
            // Starts each pass with an empty folder. Otherwise a backup or a file set aside by the
            // previous pass would remain, and the name ending in .damaged-1 would no longer be the
            // one expected.
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            WriteFile(SavePath(), damaged);
            if (withBackup) WriteFile(backup, SaveOf({StudioNamed("backed up")}));
            testing::FrameworkHost host{testing::SaveTestClassList()};
            Game game = StartGame(host.Scene());
            // Counted after StartGame, so the two save components belong to the baseline and any
            // difference comes from the load.
            const size_t components = host.Scene().Components().Size();
            // The journal is shared by all hosts, so entries of earlier passes have to go before
            // it can prove that nothing was deserialized into the tree.
            testing::DeserializeJournal().clear();
            if (!withBackup) {
                EXPECT_THAT(
                    [&] { (void)SaveIOComponentSystem::Load(game.io, SavePath()); },
                    ::testing::ThrowsMessage<SaveFormatError>(HasSubstr(SavePath().string() + ": " + c.reason)));
                EXPECT_EQ(host.Scene().Components().Size(), components);
                EXPECT_TRUE(game.saves.saveFiles.Empty());
                EXPECT_TRUE(testing::DeserializeJournal().empty()) << "none of it entered the tree";
                // With no backup to fall back on, the damaged file stays under its own name and is
                // not moved aside.
                EXPECT_EQ(FileBytes(SavePath()), damaged);
                continue;
            }
            testsupport::LogCapture log;
            (void)SaveIOComponentSystem::Load(game.io, SavePath());
            ASSERT_NE(host.Scene().GetComponent<testing::Studio>(), nullptr);
            EXPECT_EQ(host.Scene().GetComponent<testing::Studio>()->name, "backed up");
            EXPECT_EQ(FileBytes(SavePath().string() + ".damaged-1"), damaged);
            const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr(c.reason));
        }
    }
}

// Here the file passes every check on its structure, and the failure comes when the entities are
// already in the scene. The load has to take them all out again before it reports the failure or
// tries the backup. An error that a guard merely logs counts as much as a thrown one.
TEST_F(SaveFile, AFailureWhileTheSaveEntersTheTreeTakesItOutAgainAndLoadsTheBackup) {
    struct Case {
        const char* what;
        void (*fail)();
    };
    // The save check, or a lifecycle system whose guard only logs what went wrong.
    const Case cases[] = {
        {"thrown", [] { throw std::runtime_error("key 7 not found in TbRoom"); }},
        {"logged by a guard", [] { Guarded([] { throw std::runtime_error("key 7 not found in TbRoom"); }); }},
    };
    const fs::path backup = platform::SaveDataStore::BackupPath(SavePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool withBackup : {false, true}) {
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            auto studio = StudioNamed("damaged");
            Held(studio->EnsureChildrenDB(), Entity::Create<testing::Room>(), 5);
            const std::vector<uint8_t> damaged = SaveOf({studio});
            WriteFile(SavePath(), damaged);
            if (withBackup) WriteFile(backup, SaveOf({StudioNamed("backed up")}));
            // Built after the files are written; the loose entities above need no host.
            testing::FrameworkHost host{testing::SaveTestClassList()};
            Game game = StartGame(host.Scene());
            const size_t components = host.Scene().Components().Size();
            // Counts every entity known to the root, so that children left behind by an incomplete
            // removal would show as well, not just components of the scene.
            const size_t entities = Root::Instance()->AllEntities().Size();
            // Load calls this once the save is in the scene, as the lookup of the studio shows. It
            // fails for the damaged save alone, so the same callback lets the backup through. In
            // the guarded case fail returns normally and a DBComponent is still added after the
            // failure; that component has to be removed too, or adding it again for the backup
            // would clash.
            const auto check = [&](Save&) {
                if (host.Scene().GetComponent<testing::Studio>()->name == "damaged") c.fail();
                host.Scene().AddComponent<DBComponent>();
            };
            if (!withBackup) {
                EXPECT_THAT(
                    [&] { (void)SaveIOComponentSystem::Load(game.io, SavePath(), check); },
                    ::testing::ThrowsMessage<SaveFormatError>(HasSubstr(SavePath().string() + ": key 7 not found")));
                EXPECT_EQ(host.Scene().Components().Size(), components);
                EXPECT_EQ(Root::Instance()->AllEntities().Size(), entities) << "the loaded entities are gone";
                EXPECT_TRUE(game.saves.saveFiles.Empty());
                EXPECT_EQ(FileBytes(SavePath()), damaged);
                // Guarded would normally log an error at once. During a load its failure is turned
                // into the exception instead.
                EXPECT_TRUE(host.log->errors.empty()) << "the failure is reported once, by the caller";
                continue;
            }
            testsupport::LogCapture log;
            (void)SaveIOComponentSystem::Load(game.io, SavePath(), check);
            EXPECT_EQ(host.Scene().GetComponent<testing::Studio>()->name, "backed up");
            // The damaged studio had one room and the backup has none, so a count of 0 shows that
            // the two trees were not mixed.
            EXPECT_EQ(host.Scene().GetComponent<testing::Studio>()->Children().Size(), 0u);
            // The two extra components are the studio from the backup and the DBComponent that the
            // check adds once.
            EXPECT_EQ(host.Scene().Components().Size(), components + 2);
            EXPECT_EQ(FileBytes(SavePath().string() + ".damaged-1"), damaged);
            const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr(SavePath().string() + ": key 7 not found in TbRoom"));
            EXPECT_THAT(warnings[0], HasSubstr(backup.string() + " is loaded"));
            EXPECT_TRUE(host.log->errors.empty());
        }
    }
}

// Entities filed in the database stay outside the tree, so their Ids have to be collected
// separately when a load moves the generator forward. An Id one day ahead of the clock is
// followed. One about ten years ahead is ignored, as following it would tie all new Ids to that
// time.
TEST_F(SaveFile, IdsFiledInTheDatabaseCountAsSavedIdsAndFarFutureOnesDoNot) {
    constexpr int64_t kLater = testing::FrameworkHost::kDefaultStartUtcMs + 86'400'000;
    int64_t filedId = 0;
    {
        testing::FrameworkHost host{testing::SaveTestClassList(), kLater};
        Game game = NewGame(host.Scene(), "studio");
        auto room = Entity::Create<testing::Room>();
        // Taken from the generator while the clock is a day ahead, which makes it a plausible Id
        // from an earlier run.
        filedId = IdGenerator::Instance()->GenerateId();
        room->SetId(filedId);
        DBComponentSystem::Save(*host.Scene().GetComponent<DBComponent>(), room);
        auto future = Entity::Create<testing::Room>();
        // 10 * 366 * 86,400 is 316,224,000 seconds beyond the present time of the first run. The
        // Id is assembled by hand, so the generator itself does not move.
        future->SetId(IdStruct(IdGenerator::Instance()->TimeSince2020() + 10 * 366 * 86'400, 1, 0).ToLong());
        DBComponentSystem::Save(*host.Scene().GetComponent<DBComponent>(), future);
        SaveIOComponentSystem::SaveImmediate(game.io);
    }
    testing::FrameworkHost host{testing::SaveTestClassList()}; // a day earlier
    Game game = StartGame(host.Scene());
    (void)SaveIOComponentSystem::Load(game.io, SavePath());
    const int64_t next = IdGenerator::Instance()->GenerateId();
    EXPECT_GT(next, filedId);
    // The new Id continues within the second of the filed one: it is larger, yet has the same
    // Time.
    EXPECT_EQ(IdStruct(next).Time, IdStruct(filedId).Time) << "the far-future id is not followed";
    ASSERT_EQ(host.log->warnings.size(), 1u);
    EXPECT_THAT(host.log->warnings[0], HasSubstr("s ahead of the clock; new ids do not follow it"));
}

// Covers the three saves that happen without a caller who could catch an exception. Each failure
// has to show as one logged error and in the static lastSaveFailed flag.
TEST_F(SaveFile, EachFailedSaveIsLoggedOnceAndRemembered) {
    struct Case {
        const char* what;
        std::function<void(EntityScene&, SaveIOComponent&)> save;
    };
    const Case cases[] = {
        {"focus lost",
         [](EntityScene& s, SaveIOComponent&) { EntityEventSystem::Instance()->Publish(s, AppFocusEvent{false}); }},
        {"paused",
         [](EntityScene& s, SaveIOComponent&) { EntityEventSystem::Instance()->Publish(s, AppPauseEvent{true}); }},
        {"quit", [](EntityScene&, SaveIOComponent&) { framework::Game::Close(); }},
    };
    // A regular file takes the place of the save folder, so creating that folder fails.
    WriteFile(folder_ / "blocked", {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FrameworkHost host{testing::SaveTestClassList()};
        Game game = NewGame(host.Scene(), "studio");
        // A good save comes first because the flag is static and the previous case left it set;
        // success has to clear it before the failure under test sets it again.
        EXPECT_TRUE(SaveIOComponentSystem::TrySaveImmediate(game.io));
        EXPECT_FALSE(SaveIOComponent::lastSaveFailed);
        // Redirected after the good save, so the save triggered by the case is the one that fails.
        game.io.storeSettings.fullPath = folder_ / "blocked";
        RecordingLogOutput& log = *host.log;
        c.save(host.Scene(), game.io);
        EXPECT_TRUE(SaveIOComponent::lastSaveFailed);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_THAT(log.errors[0], HasSubstr("IO cannot create save folder " + (folder_ / "blocked").string()));
    }
}

// A save during start-up could replace a good file with a half-built game. All three triggers are
// therefore refused with one warning each, and a refusal does not count as a failed save.
TEST_F(SaveFile, UntilTheGameRunsItsOwnSavesWriteNothing) {
    testing::FrameworkHost host{testing::SaveTestClassList()};
    Game game = NewGame(host.Scene(), "starting up");
    game.io.gameRunning = false;
    EntityEventSystem::Instance()->Publish(host.Scene(), AppFocusEvent{false});
    EntityEventSystem::Instance()->Publish(host.Scene(), AppPauseEvent{true});
    // Written with its namespace, because the fixture's own Game struct hides the framework class
    // inside a test.
    framework::Game::Close();
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_FALSE(SaveIOComponent::lastSaveFailed);
    EXPECT_TRUE(host.log->errors.empty());
    ASSERT_EQ(host.log->warnings.size(), 3u);
    EXPECT_THAT(host.log->warnings[2], HasSubstr("not saving: the game did not start up"));
}

// The refresh raises the level by one for each save. After two saves the file must hold 2, like
// the live studio; a refresh that ran after serialization would leave 1 in the file.
TEST_F(SaveFile, EverySaveRunsTheRefreshFirst) {
    testing::FrameworkHost host{testing::SaveTestClassList()};
    Game game = NewGame(host.Scene(), "before");
    game.io.beforeSave = [](EntityScene& scene) { scene.GetComponent<Studio>()->level += 1; };
    SaveIOComponentSystem::SaveImmediate(game.io);
    SaveIOComponentSystem::SaveImmediate(game.io);
    EXPECT_EQ(host.Scene().GetComponent<Studio>()->level, 2);
    const auto saved = BinaryPackHelper::Deserialize<Save>(SavedClasses(), FileBytes(SavePath()));
    // Entries come back in the order NewGame added them, so the studio is the second.
    auto studio = saved->entities->begin();
    ++studio; // after the database
    EXPECT_EQ(static_cast<const Studio&>(*studio->value).level, 2);
}

// Without a backup there is nothing to fall back on, so the one copy of the player's data must
// survive even a new Save being created for the same slot and saved.
TEST_F(SaveFile, DamagedFileFailsToLoadAndIsNeverOverwritten) {
    // Five members, an absent first set, then one byte of the slot number, which needs four.
    const std::vector<uint8_t> damaged = {0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    WriteFile(SavePath(), damaged);

    testing::FrameworkHost host{testing::SaveTestClassList()};
    Game game = StartGame(host.Scene());
    ASSERT_TRUE(SaveIOComponentSystem::FileExist(game.io, 1));
    EXPECT_THAT([&] { (void)SaveIOComponentSystem::Load(game.io, SavePath()); },
                ::testing::ThrowsMessage<SaveFormatError>(HasSubstr(SavePath().string() + ": save data ends inside")));
    EXPECT_TRUE(host.log->errors.empty()) << "a damaged file is not a store failure";

    // Whatever the game does next, the file stays as the player had it.
    Save& save = SaveComponentSystem::CreateSave(game.saves, 1);
    SaveSystem::AddEntity(save, host.Scene().AddComponent<DBComponent>());
    // Returns without an exception although nothing is written. The refusal shows as one warning,
    // and no backup appears because the old file was never replaced.
    SaveIOComponentSystem::SaveImmediate(game.io);
    EXPECT_EQ(FileBytes(SavePath()), damaged);
    EXPECT_FALSE(fs::exists(platform::SaveDataStore::BackupPath(SavePath())));
    ASSERT_EQ(host.log->warnings.size(), 1u);
    EXPECT_THAT(host.log->warnings[0], HasSubstr("could not be read"));
}

// A failing save logs its error and throws; a failing load just throws. The single logged error at
// the end belongs to the save, which shows that the missing file added none.
TEST_F(SaveFile, StoreFailuresOfASaveAreLoggedAndThoseOfALoadPassOnForTheStartUpToReport) {
    testing::FrameworkHost host{testing::SaveTestClassList()};
    Game game = NewGame(host.Scene(), "studio");

    WriteFile(folder_ / "not-a-folder", {1});
    game.io.storeSettings.fullPath = folder_ / "not-a-folder";
    EXPECT_THROW(SaveIOComponentSystem::SaveImmediate(game.io), platform::SaveDataError);
    EXPECT_THAT([&] { (void)SaveIOComponentSystem::Load(game.io, folder_ / "missing.data"); },
                ::testing::ThrowsMessage<platform::SaveDataError>(
                    HasSubstr("cannot open save file " + (folder_ / "missing.data").string())));
    ASSERT_EQ(host.log->errors.size(), 1u);
    EXPECT_THAT(host.log->errors[0], HasSubstr("IO cannot create save folder"));
}

// The record is built in full before the file is touched, so a class that cannot be written costs
// this save but not the previous one.
TEST_F(SaveFile, SerializationFailureKeepsThePreviousFile) {
    // Has no save tag. Adding it to the scene and to the Save still succeeds; the lack is noticed
    // when the Save is serialized.
    struct Unsaved final : Entity {};
    testing::FrameworkHost host{testing::SaveTestClassList()};
    Game game = NewGame(host.Scene(), "studio");
    SaveIOComponentSystem::SaveImmediate(game.io);
    const std::vector<uint8_t> good = FileBytes(SavePath());

    SaveSystem::AddEntity(*SaveComponentSystem::GetCurrent(game.saves), host.Scene().AddComponent<Unsaved>());
    EXPECT_THROW(SaveIOComponentSystem::Save(game.io), SaveFormatError);
    EXPECT_EQ(FileBytes(SavePath()), good);
    ASSERT_EQ(host.log->errors.size(), 1u);
    EXPECT_THAT(host.log->errors[0], HasSubstr("has no save tag"));
}

TEST_F(SaveFile, LosingFocusAndPausingSaveAtOnce) {
    struct Case {
        const char* what;
        std::function<void(EntityScene&)> publish;
        bool saves;
    };
    const Case cases[] = {
        {"focus lost", [](EntityScene& s) { EntityEventSystem::Instance()->Publish(s, AppFocusEvent{false}); }, true},
        {"focus regained", [](EntityScene& s) { EntityEventSystem::Instance()->Publish(s, AppFocusEvent{true}); },
         false},
        {"paused", [](EntityScene& s) { EntityEventSystem::Instance()->Publish(s, AppPauseEvent{true}); }, true},
        {"resumed", [](EntityScene& s) { EntityEventSystem::Instance()->Publish(s, AppPauseEvent{false}); }, false},
    };
    for (const auto& c : cases) {
        // Every case uses the same path, so the file of the previous case must go before existence
        // can say anything about this one.
        fs::remove(SavePath());
        testing::FrameworkHost host{testing::SaveTestClassList()};
        NewGame(host.Scene(), c.what);
        c.publish(host.Scene());
        EXPECT_EQ(fs::exists(SavePath()), c.saves) << c.what;
    }
}

// The periodic save on the unscaled game clock, driven by frames of one second.
class SaveTriggers : public SaveFile {
protected:
    // The base SetUp comes first, as the host and its components need the data folder. The refresh
    // hook is installed last and counts each attempted save, whether or not it reaches the disk.
    void SetUp() override {
        SaveFile::SetUp();
        saves = 0;
        EngineFrame::InstallDeltaTimeSource([] { return 1.0f; });
        host.emplace(testing::SaveTestClassList());
        timeScale = &host->Scene().AddComponent<TimeScaleComponent>();
        game.emplace(NewGame(host->Scene(), "studio"));
        game->io.beforeSave = [](EntityScene&) { ++saves; };
    }
    // Undoes SetUp in reverse. The Game holds references into the host's scene, so it is dropped
    // before the host.
    void TearDown() override {
        game.reset();
        host.reset();
        EngineFrame::InstallDeltaTimeSource(nullptr);
        SaveFile::TearDown();
    }

    // Each frame counts as one second of game time, because the installed delta source returns 1.0
    // for every frame.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i)
            host->Frame(1000);
    }

    // Static, since the refresh hook captures nothing; it therefore outlives a fixture and is
    // reset in SetUp.
    static inline int saves = 0;
    // Optional, so that it can be built after the data folder is set and destroyed before the
    // folder is taken away.
    std::optional<testing::FrameworkHost> host;
    TimeScaleComponent* timeScale = nullptr;
    std::optional<Game> game;
};

// Walks both edges of the interval: no save after 59 frames, the first at 60 and the second at
// 120. Once the timer is stopped, two further intervals pass without a save.
TEST_F(SaveTriggers, PeriodicSaveEverySixtySecondsOfUnscaledTime) {
    SaveIOComponentSystem::StartSaveTimer(game->io);
    const int64_t timer = game->io.saveTimerId;
    SaveIOComponentSystem::StartSaveTimer(game->io);
    EXPECT_EQ(game->io.saveTimerId, timer) << "a second start keeps the one timer";
    Seconds(59);
    EXPECT_EQ(saves, 0);
    Seconds(1);
    EXPECT_EQ(saves, 1);
    (void)SaveIOComponentSystem::FinishWrites(game->io);
    EXPECT_TRUE(fs::exists(SavePath()));
    Seconds(60);
    EXPECT_EQ(saves, 2);
    SaveIOComponentSystem::StopSaveTimer(game->io);
    EXPECT_FALSE(SaveIOComponentSystem::HasSaveTimer(game->io));
    Seconds(120);
    EXPECT_EQ(saves, 2);
}

// The save at 30 s replaces the timer, which moves the next periodic save from 60 s to 90 s. The
// 59 frames end at 89 s with the count still at 1, and the next frame makes it 2.
TEST_F(SaveTriggers, SaveImmediateStartsTheIntervalAgain) {
    SaveIOComponentSystem::StartSaveTimer(game->io);
    const int64_t timer = game->io.saveTimerId;
    Seconds(30);
    SaveIOComponentSystem::SaveImmediate(game->io);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(SaveIOComponentSystem::HasSaveTimer(game->io));
    EXPECT_NE(game->io.saveTimerId, timer);
    Seconds(59);
    EXPECT_EQ(saves, 1) << "no periodic save 60 s after the start";
    Seconds(1);
    EXPECT_EQ(saves, 2);
}

// Ten seconds of the interval have passed when time stops. If the focus-loss save did not restart
// the interval, the periodic save would come 50 s after the restart; instead it takes the full 60.
TEST_F(SaveTriggers, PausedTimeScaleStopsThePeriodicSaveButNotFocusLoss) {
    SaveIOComponentSystem::StartSaveTimer(game->io);
    Seconds(10);
    TimeScaleComponentSystem::Pause(*timeScale);
    Seconds(300);
    EXPECT_EQ(saves, 0);
    EntityEventSystem::Instance()->Publish(host->Scene(), AppFocusEvent{false});
    EXPECT_EQ(saves, 1);
    TimeScaleComponentSystem::Restart(*timeScale);
    Seconds(59);
    EXPECT_EQ(saves, 1);
    Seconds(1);
    EXPECT_EQ(saves, 2) << "the focus-loss save started the interval again";
}

// Replaces the writer with one that sleeps for a second before the real write, then checks two
// things: frames keep running during the write, and the quit save waits its turn and ends up in
// the file.
TEST_F(SaveTriggers, APeriodicSaveWhoseDiskTakesASecondHoldsNoFrameAndTheQuitSaveLands) {
    game->io.writer =
        std::make_unique<platform::SaveFileWriter>([](const fs::path& path, std::span<const uint8_t> bytes) {
            std::this_thread::sleep_for(std::chrono::seconds(1)); // a sync as slow as one seen on a real disk
            return platform::SaveDataStore::WriteAllBytesUnlogged(path, bytes);
        });
    SaveIOComponentSystem::StartSaveTimer(game->io);
    Seconds(60);
    ASSERT_EQ(saves, 1);
    ASSERT_TRUE(game->io.writer->Busy()) << "the periodic save is being written";
    // These frames are a second of game time each: no later periodic save may replace the one being written.
    SaveIOComponentSystem::StopSaveTimer(game->io);
    int frames = 0;
    while (game->io.writer->Busy()) {
        host->Frame(16);
        ++frames;
    }
    EXPECT_GT(frames, 10) << "frames went on while the disk took its second";

    // Changed after the periodic save took its data, so finding this name in the file proves that
    // the quit save was written last.
    host->Scene().GetComponent<Studio>()->name = "after the periodic save";
    framework::Game::Close();
    // The quit waited for its save.
    const auto saved = BinaryPackHelper::Deserialize<Save>(SavedClasses(), FileBytes(SavePath()));
    auto studio = saved->entities->begin();
    ++studio; // after the database
    EXPECT_EQ(static_cast<const Studio&>(*studio->value).name, "after the periodic save");
    EXPECT_FALSE(SaveIOComponent::lastSaveFailed);
}

// An immediate save restarts the interval, and a failed one must not leave the game without a
// timer. The failed attempt has already run the refresh, so the count is 1 before the periodic
// save makes it 2.
TEST_F(SaveTriggers, FailedImmediateSaveKeepsThePeriodicSaveRunning) {
    SaveIOComponentSystem::StartSaveTimer(game->io);
    const fs::path folder = game->io.storeSettings.fullPath;
    WriteFile(folder_ / "blocked", {1});
    game->io.storeSettings.fullPath = folder_ / "blocked";
    EXPECT_THROW(SaveIOComponentSystem::SaveImmediate(game->io), platform::SaveDataError);
    EXPECT_TRUE(SaveIOComponentSystem::HasSaveTimer(game->io));

    // With the folder put back, the next periodic save can succeed and shows that the timer still
    // works.
    game->io.storeSettings.fullPath = folder;
    Seconds(60);
    EXPECT_EQ(saves, 2);
    (void)SaveIOComponentSystem::FinishWrites(game->io);
    EXPECT_TRUE(fs::exists(SavePath()));
}

} // namespace
} // namespace framework
