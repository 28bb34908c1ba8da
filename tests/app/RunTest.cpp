/*
 * Calls the headless run in process against a scratch folder for each test and checks the exit
 * status, the log file and how often the game updated. The fixture prepares a small content folder
 * and options for five frames, which a test adjusts before the call. Log output and the data
 * folder are process-wide settings, so TearDown resets them for the next test.
 */
#include "app/Run.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class CountingGame : public engine::GameEntry {
public:
    int updates = 0;
    // Stays -1 if Wake is not called, which the expected start time of 1000 cannot be confused
    // with.
    int64_t startUtcMs = -1;

private:
    // Reading the clock here requires the run to set its start time before it wakes the game.
    void Wake(engine::Engine&) override { startUtcMs = platform::Clock().NowUtcMs(); }
    void Update() override { ++updates; }
};

class HeadlessRun : public ::testing::Test {
protected:
    std::filesystem::path base;
    app::LaunchOptions options;

    void SetUp() override {
        base = std::filesystem::path(testing::TempDir()) / "headless-run" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run of the same test left behind.
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base / "content");
        // The temporary stream closes at the end of the statement, so the content is written
        // before the run starts.
        std::ofstream(base / "content" / "references.json") << "{}";
        options.headless = true;
        options.dataDir = (base / "data").string();
        options.contentDir = (base / "content").string();
        options.frames = 5;
        options.startTime = 1'000;
        platform::SetLogToStandardError(false);
    }
    void TearDown() override {
        platform::SetLogToStandardError(true);
        platform::InstallDataFolder({});
    }

    // A log file that does not exist reads as empty text.
    std::string LogText() const {
        std::ifstream in(base / "data" / platform::LogFile::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(HeadlessRun, RunsTheFramesWithTheGameAndLogsToTheDataFolder) {
    CountingGame game;
    EXPECT_EQ(app::RunHeadless(options, &game), 0);
    EXPECT_EQ(game.updates, 5);
    EXPECT_EQ(game.startUtcMs, 1'000);
    EXPECT_NE(LogText().find("[info] headless run ended after 5 frames"), std::string::npos) << LogText();
}

TEST_F(HeadlessRun, AMissingContentRootEndsTheRunWithItsReason) {
    options.contentDir = (base / "nowhere").string();
    CountingGame game;
    EXPECT_EQ(app::RunHeadless(options, &game), app::kNoContentExitStatus);
    EXPECT_EQ(game.updates, 0);
    // The reason is looked for in the log file, so the data folder must be in use before the
    // content is checked.
    EXPECT_NE(LogText().find("[error] no content folder at"), std::string::npos) << LogText();
}

TEST_F(HeadlessRun, ADataFolderInUseEndsTheRunAndTheHolderClearsStrayTemporaries) {
    std::filesystem::create_directories(base / "data");
    std::ofstream(base / "data" / "SaveFile1.data.tmp-Ab12Cd") << "left by a run that died mid-write";
    {
        // While this lock lives, the run must end without touching the folder: the temporary file
        // could belong to a write the holder has in progress.
        const platform::DataFolderLock other(base / "data");
        CountingGame game;
        EXPECT_EQ(app::RunHeadless(options, &game), app::kCannotWriteExitStatus);
        EXPECT_EQ(game.updates, 0);
        EXPECT_TRUE(std::filesystem::exists(base / "data" / "SaveFile1.data.tmp-Ab12Cd"));
        EXPECT_EQ(LogText(), "") << "the holder's log is left alone";
    }
    CountingGame game;
    // The lock was released with the scope above, so this run becomes the holder and must remove
    // the leftover.
    EXPECT_EQ(app::RunHeadless(options, &game), 0);
    EXPECT_FALSE(std::filesystem::exists(base / "data" / "SaveFile1.data.tmp-Ab12Cd"));
}

TEST_F(HeadlessRun, AnUnwritableDataFolderEndsTheRun) {
    // A plain file at the folder's path blocks it even for a user whom permission bits would not
    // stop.
    std::ofstream(base / "blocker") << "a file";
    options.dataDir = (base / "blocker").string();
    EXPECT_EQ(app::RunHeadless(options, nullptr), app::kCannotWriteExitStatus);
}

} // namespace
