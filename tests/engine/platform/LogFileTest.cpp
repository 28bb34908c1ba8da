/*
 * Runs platform::LogFile against real folders under the test temp directory and reads back what it
 * leaves there. A LogFile receives what platform::Log writes while it exists, so the inner blocks
 * decide which line goes to which file. Standard-error logging and the clock are process-wide; the
 * tests that change them put them back before their final checks.
 */
#include "engine/platform/LogFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives no text instead of an error, so comparing with expected text
// also proves that the file exists.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, WritesStampedLinesAndKeepsThePreviousRun) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "log-file-test" / "nested";
    std::filesystem::remove_all(folder.parent_path());
    platform::VirtualClock clock(1'798'372'201'123); // 2026-12-27 11:50:01.123 UTC
    platform::InstallClock(&clock);
    platform::SetLogToStandardError(false);
    {
        platform::LogFile file(folder);
        platform::Log(platform::LogLevel::Warning, "first run");
    }
    {
        platform::LogFile file(folder);
        platform::Log(platform::LogLevel::Error, "second run");
        // Read while the log is still open: the line must already be readable, not held in a
        // buffer until the file closes.
        EXPECT_EQ(ReadFile(file.Path()), "2026-12-27 11:50:01.123 [error] second run\n");
    }
    // No log file is open to take this line, and the exact comparisons below fail if it reaches
    // either file.
    platform::Log(platform::LogLevel::Info, "after the file closed");
    platform::SetLogToStandardError(true);
    platform::InstallClock(nullptr);

    EXPECT_EQ(ReadFile(folder / platform::LogFile::kFileName), "2026-12-27 11:50:01.123 [error] second run\n");
    EXPECT_EQ(ReadFile(folder / platform::LogFile::kPreviousFileName), "2026-12-27 11:50:01.123 [warning] first run\n");
}

TEST(LogFile, ALinkInPlaceOfTheLogIsReplacedAndItsTargetLeftAlone) {
    const std::filesystem::path base = std::filesystem::path(testing::TempDir()) / "log-file-link";
    std::filesystem::remove_all(base);
    const std::filesystem::path folder = base / "data";
    std::filesystem::create_directories(folder);
    std::ofstream(base / "target") << "not the log's to write";
    std::filesystem::create_symlink(base / "target", folder / platform::LogFile::kFileName);
    // The previous run's log cannot be kept where a folder with something in it stands.
    std::filesystem::create_directories(folder / platform::LogFile::kPreviousFileName / "inside");
    platform::SetLogToStandardError(false);
    {
        platform::LogFile file(folder);
        platform::Log(platform::LogLevel::Info, "this run");
    }
    platform::SetLogToStandardError(true);

    EXPECT_EQ(ReadFile(base / "target"), "not the log's to write");
    // symlink_status looks at the name itself; status would follow a link and report on its
    // target.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / platform::LogFile::kFileName)));
    const std::string log = ReadFile(folder / platform::LogFile::kFileName);
    EXPECT_NE(log.find("[warning] the log of the previous run could not be kept as"), std::string::npos) << log;
    EXPECT_NE(log.find("[info] this run"), std::string::npos) << log;
}

TEST(LogFile, UnwritableFolderFailsWithThePath) {
    // A plain file stands where the folder should be, so no log can be opened inside it.
    const std::filesystem::path blocker = std::filesystem::path(testing::TempDir()) / "log-file-blocker";
    std::ofstream(blocker) << "a file, not a folder";
    try {
        platform::LogFile file(blocker);
        FAIL() << "opened a log file below a plain file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("log-file-blocker"), std::string::npos) << e.what();
    }
}

} // namespace
