#include "engine/platform/SaveDataStore.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {
namespace fs = std::filesystem;
using platform::SaveDataError;
using platform::SaveDataErrorKind;
namespace Store = platform::SaveDataStore;

class SaveDataStoreTest : public testing::Test {
protected:
    void SetUp() override { file_ = folder_.Path() / "slot" / "SaveFile1.data"; }

    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    static std::string Read(const fs::path& path) {
        const std::vector<uint8_t> bytes = Store::ReadAllBytes(path);
        return {bytes.begin(), bytes.end()};
    }

    /// Everything in the save's folder except the save and its backup: leftovers of a write.
    [[nodiscard]] std::vector<std::string> Strays() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
            const fs::path& p = entry.path();
            if (p != file_ && p != Store::BackupPath(file_)) names.push_back(p.filename().string());
        }
        return names;
    }

    testsupport::TempFolder folder_{"save-store"};
    fs::path file_;
};

TEST_F(SaveDataStoreTest, WriteCreatesTheFolderAndReadsBack) {
    Store::WriteAllBytes(file_, Bytes("first"));
    EXPECT_EQ(Read(file_), "first");
    EXPECT_FALSE(fs::exists(Store::BackupPath(file_)));
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SaveDataStoreTest, EachWriteKeepsThePreviousFileAsBackup) {
    Store::WriteAllBytes(file_, Bytes("first"));
    Store::WriteAllBytes(file_, Bytes("second"));
    Store::WriteAllBytes(file_, Bytes("third"));
    EXPECT_EQ(Read(file_), "third");
    EXPECT_EQ(Read(Store::BackupPath(file_)), "second");
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SaveDataStoreTest, WriteClearsTemporariesThatACrashLeftBehind) {
    Store::WriteAllBytes(file_, Bytes("first"));
    const fs::path stray = file_.string() + ".tmp-Ab12Cd";
    std::FILE* left = std::fopen(stray.c_str(), "wb");
    ASSERT_NE(left, nullptr);
    std::fclose(left);
    Store::WriteAllBytes(file_, Bytes("second"));
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SaveDataStoreTest, WriteThatFailsMidwayLeavesTheOldFileReadable) {
    Store::WriteAllBytes(file_, Bytes("old save"));

    // A file-size limit makes the kernel refuse the write part-way, as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    limited.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool failedAsIo = false;
    try {
        Store::WriteAllBytes(file_, std::vector<uint8_t>(4096, 0xAB));
    } catch (const SaveDataError& e) {
        failedAsIo = e.Kind() == SaveDataErrorKind::Io;
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(failedAsIo);
    EXPECT_EQ(Read(file_), "old save");
    EXPECT_FALSE(fs::exists(Store::BackupPath(file_)));
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SaveDataStoreTest, MissingFileWithBackupLoadsTheBackupAndSaysSo) {
    Store::WriteAllBytes(file_, Bytes("good"));
    Store::WriteAllBytes(file_, Bytes("newer"));
    fs::remove(file_); // as if the process died between keeping the backup and renaming the new file

    testsupport::LogCapture log;
    EXPECT_TRUE(Store::Exists(file_));
    const std::string loaded = Read(file_);
    const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);

    EXPECT_EQ(loaded, "good");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("backup"), std::string::npos);
}

TEST_F(SaveDataStoreTest, NothingToReadFailsAsNotFound) {
    EXPECT_FALSE(Store::Exists(file_));
    try {
        (void)Store::ReadAllBytes(file_);
        FAIL() << "reading a missing save succeeded";
    } catch (const SaveDataError& e) {
        EXPECT_EQ(e.Kind(), SaveDataErrorKind::NotFound);
        EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos);
    }
}

TEST_F(SaveDataStoreTest, FolderInTheWayOfTheSaveFailsWithoutTouchingIt) {
    fs::create_directories(file_); // a directory where the save should be
    EXPECT_THROW(Store::WriteAllBytes(file_, Bytes("x")), SaveDataError);
    EXPECT_THROW((void)Store::ReadAllBytes(file_), SaveDataError);
    EXPECT_TRUE(fs::is_directory(file_));
}

TEST(SaveDataSettings, SavesLiveInTheDataFolderOfTheRun) {
    platform::InstallDataFolder("/tmp/given");
    EXPECT_EQ(platform::DefaultSaveDataSettings().fullPath, fs::path("/tmp/given"));
    platform::InstallDataFolder({});
    EXPECT_EQ(platform::DefaultSaveDataSettings().fullPath, platform::DataFolder());
}

} // namespace
