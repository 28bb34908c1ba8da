/*
 * Checks the preferences file through its whole life: values kept over a restart, a damaged file,
 * keys that are refused, and a writer killed in the middle of its work. A restart is played by
 * making a second object on the same path, so what it returns must have come from the disk. The
 * fixture gives each test its own temporary folder, with helpers that read and write the raw bytes
 * around the class being tested.
 */
#include "engine/platform/DevicePreferences.h"

#include "engine/platform/Log.h"
#include "engine/platform/SaveDataStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using platform::FileDevicePreferences;

class DevicePreferencesTest : public testing::Test {
protected:
    void WriteFile(const std::string& text) const {
        platform::SaveDataStore::WriteAllBytes(file_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    [[nodiscard]] std::string ReadFile() const {
        const std::vector<uint8_t> bytes = platform::SaveDataStore::ReadAllBytes(file_);
        return {bytes.begin(), bytes.end()};
    }

    testsupport::TempFolder folder_{"preferences"};
    // Built from the folder above it, so the two must stay in this order.
    fs::path file_ = folder_.Path() / std::string(FileDevicePreferences::kFileName);
};

TEST_F(DevicePreferencesTest, ValuesSurviveARestart) {
    {
        FileDevicePreferences preferences(file_);
        EXPECT_EQ(preferences.GetInt("PLAYER_AD_COUNT", 0), 0);
        EXPECT_EQ(preferences.GetInt("REMOVE_NO_KEY", -1), -1);
        preferences.SetInt("PLAYER_AD_COUNT", 5);
        // A stored zero must differ from a missing key, so it is read back below with a default of
        // 1.
        preferences.SetInt("AD_IS_FIRST_OPEN", 0);
        preferences.SetInt("PLAYER_AD_COUNT", 6);
    }
    FileDevicePreferences restarted(file_);
    EXPECT_EQ(restarted.GetInt("PLAYER_AD_COUNT", 0), 6);
    EXPECT_EQ(restarted.GetInt("AD_IS_FIRST_OPEN", 1), 0);
    // Keys are written in sorted order, not in the order they were set, and the key set twice has
    // one line with its last value.
    EXPECT_EQ(ReadFile(), "AD_IS_FIRST_OPEN=0\nPLAYER_AD_COUNT=6\n");
}

TEST_F(DevicePreferencesTest, ADamagedFileIsKeptAsideLoggedBrieflyAndWrittenAgainWithWhatReads) {
    // Four lines are bad: no equals sign, a space in the key, a word for a number, and 4294967296,
    // which is 2^32 and too big for 32 bits. The empty line and the negative number are accepted.
    const std::string lines = "GOOD=7\nno equals sign\nBAD KEY=1\nWORDS=seven\nBIG=4294967296\n\nNEGATIVE=-12\n";
    std::string flood = "GOOD=7\n";
    while (flood.size() < (1u << 20))
        flood += "garbage\n";
    struct Case {
        const char* what;
        std::string text;
        size_t warnings; // the first few lines, the count of the rest, where the file went
    };
    // A megabyte of bad lines gives as many warnings as four of them, so damage cannot flood the
    // log.
    const Case cases[] = {{"four bad lines", lines, 5u}, {"a megabyte of bad lines", flood, 5u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the folder frees the name ending in .damaged-1, which both cases expect.
        fs::remove_all(folder_.Path());
        fs::create_directories(folder_.Path());
        WriteFile(c.text);
        testsupport::LogCapture log;
        FileDevicePreferences preferences(file_);
        EXPECT_EQ(preferences.GetInt("GOOD", 0), 7);
        // An unreadable value counts as absent, so the default of 1 comes back.
        EXPECT_EQ(preferences.GetInt("WORDS", 1), 1);
        EXPECT_EQ(preferences.GetInt("BIG", 1), 1);
        const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);
        EXPECT_EQ(warnings.size(), c.warnings);
        EXPECT_NE(warnings.back().find("is kept as " + file_.string() + ".damaged-1"), std::string::npos);
        const std::vector<uint8_t> aside = platform::SaveDataStore::ReadAllBytes(file_.string() + ".damaged-1");
        // The copy kept aside holds the damaged text byte for byte, including the lines that could
        // not be read.
        EXPECT_EQ(std::string(aside.begin(), aside.end()), c.text);
        // What was written holds what read: a restart reads it without a word.
        testsupport::LogCapture quiet;
        const FileDevicePreferences again(file_);
        EXPECT_EQ(again.GetInt("GOOD", 0), 7);
        EXPECT_TRUE(quiet.Messages(platform::LogLevel::Warning).empty());
    }
}

TEST_F(DevicePreferencesTest, AKeyThatCouldBreakTheFileIsRefused) {
    testsupport::LogCapture log;
    FileDevicePreferences preferences(file_);
    // Written as it stands, this key would give two lines, "A=1" and "B=2", and so set other keys.
    preferences.SetInt("A=1\nB", 2);
    preferences.SetInt("", 3);
    EXPECT_EQ(log.Messages(platform::LogLevel::Error).size(), 2u);
    // A refused key causes no write at all, so the file is never created.
    EXPECT_FALSE(platform::SaveDataStore::Exists(file_));
}

TEST_F(DevicePreferencesTest, AProcessKilledWhileWritingLeavesAWholeFile) {
    // Gives the file a first value before the fork, so the parent finds a whole file from its
    // first look.
    FileDevicePreferences(file_).SetInt("PLAYER_AD_COUNT", 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    // The child never leaves this loop and so never runs the rest of the test; only the kill ends
    // it.
    if (writer == 0) {
        FileDevicePreferences preferences(file_);
        for (int32_t count = 1;; ++count) {
            preferences.SetInt("PLAYER_AD_COUNT", count);
            preferences.SetInt("PLAYER_INTERSTITIAL_AD_COUNT", count);
        }
    }
    // Let it write a few times, then kill it wherever it is.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A new object is made for each look, so that each look reads the file again. The deadline
    // keeps a stuck child from hanging the test.
    while (FileDevicePreferences(file_).GetInt("PLAYER_AD_COUNT", 0) < 3 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    // The child must have died by the signal; an exit of its own would mean it was not killed
    // while writing.
    ASSERT_TRUE(WIFSIGNALED(status));

    testsupport::LogCapture log;
    FileDevicePreferences after(file_);
    const int32_t ads = after.GetInt("PLAYER_AD_COUNT", -1);
    const int32_t interstitials = after.GetInt("PLAYER_INTERSTITIAL_AD_COUNT", -1);
    // The parent had read at least 3 before the kill, and the counts only rise.
    EXPECT_GE(ads, 3);
    // Each write holds both keys, so the file is one write or the one before it.
    EXPECT_TRUE(interstitials == ads || interstitials == ads - 1) << ads << " " << interstitials;
    // Other warnings are let through; only one about skipped lines would show a torn file.
    for (const std::string& warning : log.Messages(platform::LogLevel::Warning))
        EXPECT_EQ(warning.find("skipped"), std::string::npos) << warning;
    // What the killed writer left behind must not stop the next write.
    after.SetInt("PLAYER_AD_COUNT", ads + 1);
    EXPECT_EQ(FileDevicePreferences(file_).GetInt("PLAYER_AD_COUNT", -1), ads + 1);
}

} // namespace
