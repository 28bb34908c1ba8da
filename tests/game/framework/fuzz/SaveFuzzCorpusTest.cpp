#include "tests/game/framework/fuzz/SaveReaderHarness.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/ClassList.h"

namespace framework {
namespace {

std::vector<uint8_t> ReadSeed(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The seeds that hold today's game, as the game writes them (scripts/save-seeds writes them again).
constexpr std::string_view kGameSeeds[] = {"new-game.bin", "late-game.bin"};

// Where a seed is cut: at every byte of a small one; in a whole save, at every byte of its head and then
// at a spread of places through the rest, enough to end inside every kind of value.
std::vector<size_t> CutsOf(size_t size) {
    constexpr size_t kEveryByte = 1024;
    constexpr size_t kSpread = 400;
    std::vector<size_t> cuts;
    for (size_t length = 0; length < std::min(size, kEveryByte); ++length)
        cuts.push_back(length);
    if (size > kEveryByte) {
        const size_t step = std::max<size_t>(1, (size - kEveryByte) / kSpread);
        for (size_t length = kEveryByte; length < size; length += step)
            cuts.push_back(length);
        cuts.push_back(size - 1);
    }
    return cuts;
}

// The Save `bytes` hold, as BinaryPackHelper::Deserialize reads it, counting the records that announce fewer
// members than their class has; null when they hold none.
std::shared_ptr<Save> ReadCountingShortRecords(const std::vector<uint8_t>& bytes, size_t& shortRecords) {
    SaveReader reader(bytes, &fuzz::FuzzTags());
    const std::optional<uint8_t> members = reader.ReadRecordHeader("Save", kSaveMemberCount<Save>);
    if (!members) return nullptr;
    auto save = std::static_pointer_cast<Save>(TypeOf<Save>().Construct());
    ReadSaveMembers(reader, *save, *members);
    if (reader.Remaining() != 0) return nullptr;
    shortRecords = reader.ShortRecords();
    return save;
}

// The fuzzer's seed corpus, replayed on every test run whatever the compiler: each seed must go through
// the harness without a fault, and the seeds, all valid saves, must read.
TEST(SaveFuzzCorpus, EverySeedRunsThroughTheReaderHarness) {
    size_t seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MS_TEST_PATH(MS_SAVE_FUZZ_CORPUS))) {
        std::vector<uint8_t> bytes = ReadSeed(entry.path());
        EXPECT_TRUE(fuzz::ReadUntrustedSave(bytes)) << entry.path().filename();
        // Cuts of a seed, and the seed with a byte appended, are damaged input: they must fail cleanly.
        for (const size_t length : CutsOf(bytes.size()))
            EXPECT_FALSE(fuzz::ReadUntrustedSave({bytes.data(), length}))
                << entry.path().filename() << " cut at " << length;
        bytes.push_back(0x00);
        EXPECT_FALSE(fuzz::ReadUntrustedSave(bytes)) << entry.path().filename() << " with a byte appended";
        ++seeds;
    }
    EXPECT_GE(seeds, 7u);
}

// The game's seeds reach every per-class reader only while they are in today's layout: a class with a
// member more would read their records short, and a class that is new would not be in them.
TEST(SaveFuzzCorpus, TheGameSeedsAreInTodaysLayoutAndHoldEverySavedClass) {
    std::set<std::string_view> saved;
    for (const std::string_view name : kGameSeeds) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = ReadSeed(MS_TEST_PATH(MS_SAVE_FUZZ_CORPUS) / name);
        size_t shortRecords = 0;
        const std::shared_ptr<Save> save = ReadCountingShortRecords(bytes, shortRecords);
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(shortRecords, 0u) << "the save layout grew: run scripts/save-seeds to write the game's seeds again";
        EXPECT_NO_THROW(SaveSystem::CheckTree(fuzz::FuzzTags(), *save));
        ForEachSavedEntity(fuzz::FuzzTags(), *save,
                           [&](const Entity& entity) { saved.insert(entity.Type().ShortName()); });
    }
    // The entity store the game files nothing in, and the producers of a selective-feature offer, saved
    // only while one runs.
    const std::set<std::string_view> notInAGame = {"DBCollection", "EntityInfo"};
    SaveTagTable tags;
    const ClassList classes = entry::CodeLoader::GetAssemblyTypes(tags);
    std::string missing;
    for (const TypeInfo* type : classes.SavedClasses()) {
        if (!saved.contains(type->ShortName()) && !notInAGame.contains(type->ShortName()))
            missing += std::string(type->ShortName()) + " ";
    }
    EXPECT_TRUE(missing.empty()) << "in no game seed: " << missing << "(run scripts/save-seeds)";

    // What the count looks at: a seed written with fewer members than its classes have now.
    size_t shortRecords = 0;
    ASSERT_NE(ReadCountingShortRecords(ReadSeed(MS_TEST_PATH(MS_SAVE_FUZZ_CORPUS) / "utf16-name-fewer-members.bin"),
                                       shortRecords),
              nullptr);
    EXPECT_GT(shortRecords, 0u);
}

} // namespace
} // namespace framework
