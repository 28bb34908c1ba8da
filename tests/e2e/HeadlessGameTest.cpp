// Boots the whole game as a player's device would: the real executable, headless, on the virtual clock,
// with a data folder of its own per case.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/platform/SaveDataStore.h"
#include "tests/e2e/SaveFileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {
namespace fs = std::filesystem;

using e2e::Bytes;
using e2e::LastLoginTime;
using e2e::ReadBytes;
using e2e::WriteBytes;

constexpr int64_t kStartUtcMs = 1'705'320'000'000; // 2024-01-15 12:00:00 UTC

// How much longer the checked build runs the game: its checks on every memory access cost about five times
// the processor time of the plain build.
#ifdef MS_SANITIZED
constexpr double kBuildSlowdown = 5.0;
#else
constexpr double kBuildSlowdown = 1.0;
#endif

// The processor time of the finished children so far: unlike the wall clock, other work on a loaded machine
// does not count into it.
double ChildrenProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class HeadlessGame : public ::testing::Test {
protected:
    /// Runs music-studio for `frames` frames of `frameMs` and returns its exit status; an empty `content`
    /// is the content beside the executable. `more` are further options.
    int Start(int64_t frames, int64_t startUtcMs = kStartUtcMs, const std::string& content = {}, double frameMs = 16.7,
              const std::string& more = {}) const {
        std::ostringstream command;
        command << "'" << MS_TEST_PATH(MS_STUDIO_EXECUTABLE).string() << "' --headless --data-dir '" << data_.string()
                << "' --frames " << frames << " --frame-ms " << frameMs << " --start-time " << startUtcMs;
        if (!content.empty()) command << " --content '" << content << "'";
        if (!more.empty()) command << " " << more;
        command << " 2>/dev/null";
        return e2e::ShellStatus(command.str());
    }

    [[nodiscard]] fs::path SavePath() const { return e2e::SaveFileIn(data_); }
    [[nodiscard]] std::string Log() const { return e2e::LogIn(data_); }

    /// A copy of the shipped content to break on purpose.
    [[nodiscard]] fs::path CopyOfContent() const {
        const fs::path copy = base_ / "content";
        fs::copy(MS_TEST_PATH(MS_STUDIO_CONTENT), copy, fs::copy_options::recursive);
        return copy;
    }

    testsupport::TempFolder folder_{"e2e"};
    const fs::path base_ = folder_.Path();
    const fs::path data_ = base_ / "data";
};

TEST_F(HeadlessGame, AFirstStartLeavesASaveFile) {
    ASSERT_EQ(Start(3), 0) << Log();
    const Bytes save = ReadBytes(SavePath());
    ASSERT_FALSE(save.empty());
    EXPECT_EQ(save[0], 0x05);
    EXPECT_EQ(LastLoginTime(save), kStartUtcMs / 1000);
}

TEST_F(HeadlessGame, ASecondStartLoadsTheSaveAndChangesOnlyTheSaveTime) {
    // The first load settles what a new game leaves open: a producer or line whose wait has no countdown
    // is available from its first load on, locked or not. From then on a load keeps the game.
    ASSERT_EQ(Start(0), 0) << Log();
    ASSERT_EQ(Start(0), 0) << Log();
    const Bytes first = ReadBytes(SavePath());
    const int64_t later = kStartUtcMs + 3'600'000;
    ASSERT_EQ(Start(0, later), 0) << Log();
    const Bytes second = ReadBytes(SavePath());

    // A new save would carry a new Id and new components; the loaded one keeps everything but the time.
    EXPECT_TRUE(e2e::SameGameSaved(first, second));
    EXPECT_EQ(LastLoginTime(first), kStartUtcMs / 1000);
    EXPECT_EQ(LastLoginTime(second), later / 1000);
}

TEST_F(HeadlessGame, ASaveWithoutSomeComponentsGetsThemAdded) {
    // Save Id 7 listing only its database, as a build without the role record wrote it.
    const Bytes older = {0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00,
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFA, 0x11, 0x27, 0x03, 0xFF,
                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    fs::create_directories(data_);
    WriteBytes(SavePath(), older);
    ASSERT_EQ(Start(0), 0) << Log();

    const Bytes save = ReadBytes(SavePath());
    ASSERT_GT(save.size(), older.size());
    // The same Save (its Id up to the set's count), now listing the database as it was, then the
    // components this start added, the role record (tag 2001) first.
    EXPECT_TRUE(std::equal(older.begin(), older.begin() + 21, save.begin()));
    EXPECT_GE(save[21], 0x02);
    EXPECT_TRUE(std::equal(older.begin() + 25, older.end(), save.begin() + 25));
    const Bytes roleTag = {0xFA, 0xD1, 0x07};
    EXPECT_TRUE(std::equal(roleTag.begin(), roleTag.end(), save.begin() + static_cast<std::ptrdiff_t>(older.size())));
    EXPECT_EQ(LastLoginTime(save), kStartUtcMs / 1000);
}

TEST_F(HeadlessGame, ADamagedSaveStopsTheStartAndStaysUntouched) {
    const Bytes damaged = {0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00};
    fs::create_directories(data_);
    WriteBytes(SavePath(), damaged);
    EXPECT_EQ(Start(600), 2) << Log();
    EXPECT_EQ(ReadBytes(SavePath()), damaged);
    EXPECT_NE(Log().find("[error]"), std::string::npos) << Log();
}

TEST_F(HeadlessGame, BrokenContentStopsTheStartWithItsReason) {
    struct Case {
        const char* what;
        const char* file; // inside the content copy
        bool remove;      // else it is cut to one byte
        const char* logged;
    };
    const Case cases[] = {
        {"a configuration table that cannot be read", "Configs/tbitem.bytes", false, "configuration data ends early"},
        {"a missing configuration table", "Configs/tbitem.bytes", true, "tbitem"},
        {"a missing game scene", "scenes/Game.json", true, "scenes/Game.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(base_ / "content");
        fs::remove_all(data_);
        const fs::path content = CopyOfContent();
        if (c.remove) {
            fs::remove(content / c.file);
        } else {
            WriteBytes(content / c.file, {0x01});
        }
        EXPECT_EQ(Start(10, kStartUtcMs, content.string()), 2) << Log();
        EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
        EXPECT_FALSE(fs::exists(SavePath()));
    }
}

TEST_F(HeadlessGame, QuittingSaves) {
    ASSERT_EQ(Start(0), 0) << Log();
    // Ten seconds of play: no periodic save is due yet, so only the quit can have written this.
    ASSERT_EQ(Start(600, kStartUtcMs + 5'000, {}, 1000.0 / 60.0), 0) << Log();
    EXPECT_EQ(LastLoginTime(ReadBytes(SavePath())), kStartUtcMs / 1000 + 15);
}

TEST_F(HeadlessGame, LosingFocusOrBeingPausedSavesAtThatMoment) {
    for (const char* option : {"--lose-focus-at", "--pause-at"}) {
        SCOPED_TRACE(option);
        fs::remove_all(data_);
        // 5 s in (300 frames of 16.7 ms), long before a periodic save; the quit 5 s later writes the save
        // again and keeps the one before it as the backup.
        ASSERT_EQ(Start(600, kStartUtcMs, {}, 16.7, std::string(option) + " 300"), 0) << Log();
        EXPECT_EQ(LastLoginTime(ReadBytes(platform::SaveDataStore::BackupPath(SavePath()))), kStartUtcMs / 1000 + 5);
        EXPECT_EQ(LastLoginTime(ReadBytes(SavePath())), kStartUtcMs / 1000 + 10);
    }
}

TEST_F(HeadlessGame, HalfAnHourOfFramesRunsWithThePeriodicSaves) {
    const double began = ChildrenProcessorSeconds();
    ASSERT_EQ(Start(120'000), 0) << Log();
    const double seconds = ChildrenProcessorSeconds() - began;
    RecordProperty("processor_seconds", std::to_string(seconds));
    // 120,000 frames of 16.7 ms end 2004 s after the start.
    EXPECT_EQ(LastLoginTime(ReadBytes(SavePath())), kStartUtcMs / 1000 + 2004);
    EXPECT_LT(seconds, 30.0 * kBuildSlowdown);
}

} // namespace
