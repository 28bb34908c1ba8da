/*
 * Drives platform::SaveDataStore on real files in a temporary folder: writes that keep the
 * previous save as a backup, reads that fall back to it, and failures forced through a replaced
 * fsync, a file-size limit, special files and damaged contents. SaveDataStoreTest supplies the
 * save's path and helpers to lay out and inspect files; ReadSaveTest adds a decoder that rejects
 * damaged bytes. After an operation the tests look at the save, its backup and any strays, because
 * a failure must not cost the player an earlier save. The forced sync failure and the size limit
 * are process-wide and are lifted before the files are checked.
 */
#include "engine/platform/SaveDataStore.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

// Folders cannot be made to fail their sync on demand, so this binary stands in for the system's fsync.
static bool failFolderSync = false;

// C linkage and the system's own signature make calls to fsync bind to this function. Folders fail
// with EIO while the flag is set; regular files still reach the system's fsync, so the file's own
// sync keeps working in that test.
extern "C" int fsync(int fd) {
    struct stat info {};
    if (failFolderSync && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    // RTLD_NEXT searches the libraries after this binary. A plain call to fsync here would reach
    // this same function and recurse without end.
    static const auto realFsync = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return realFsync(fd);
}

namespace {
namespace fs = std::filesystem;
using platform::SaveDataError;
using platform::SaveDataErrorKind;
namespace Store = platform::SaveDataStore;

class SaveDataStoreTest : public testing::Test {
protected:
    // The slot folder does not exist yet: a first write has to create it, and a test that lays
    // files by hand must create it beforehand.
    void SetUp() override { file_ = folder_.Path() / "slot" / "SaveFile1.data"; }

    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    // Writes straight to the path without the store, so no backup is made or replaced. A failed
    // ASSERT ends only this helper, not the test that called it.
    static void WriteText(const fs::path& path, const std::string& text) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    // Goes through the store, so a missing file is answered from its backup if there is one. Check
    // fs::exists first where the two must be told apart.
    static std::string Read(const fs::path& path) {
        const std::vector<uint8_t> bytes = Store::ReadAllBytes(path);
        return {bytes.begin(), bytes.end()};
    }

    /// Everything in the save's folder except the save and its backup: leftovers of a write.
    [[nodiscard]] std::vector<std::string> Strays() const {
        std::vector<std::string> names;
        // Throws if the folder is missing, so call this only once it exists. The order of the
        // entries is unspecified.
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
    // One generation is kept: "first" was the backup after the second write, and the third write
    // replaced it with "second".
    EXPECT_EQ(Read(Store::BackupPath(file_)), "second");
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SaveDataStoreTest, WritesLeaveOtherTemporariesAloneAndTheLockHolderClearsThem) {
    Store::WriteAllBytes(file_, Bytes("first"));
    // One may be another instance's write in progress; only the holder of the folder's lock knows better.
    WriteText(file_.string() + ".tmp-Ab12Cd", "");
    Store::WriteAllBytes(file_, Bytes("second"));
    EXPECT_EQ(Strays(), std::vector<std::string>{"SaveFile1.data.tmp-Ab12Cd"});

    WriteText(file_.parent_path() / "notes.tmp-kept", "a name that mkostemp never makes");
    Store::RemoveStrayTemporaries(file_.parent_path());
    // The kept name has four characters after the dash, where mkostemp fills in six.
    EXPECT_EQ(Strays(), std::vector<std::string>{"notes.tmp-kept"});
    EXPECT_EQ(Read(file_), "second");
}

TEST_F(SaveDataStoreTest, AFolderThatCannotBeSyncedAfterTheRenameIsOnlyAWarning) {
    Store::WriteAllBytes(file_, Bytes("first"));
    testsupport::LogCapture log;
    failFolderSync = true;
    // A failing EXPECT does not leave the function, so the flag is cleared on the next line either
    // way and cannot spoil later tests.
    EXPECT_NO_THROW(Store::WriteAllBytes(file_, Bytes("second")));
    failFolderSync = false;
    EXPECT_EQ(Read(file_), "second");
    const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("cannot sync save folder " + file_.parent_path().string()));
}

TEST_F(SaveDataStoreTest, WriteThatFailsMidwayLeavesTheOldFileReadable) {
    Store::WriteAllBytes(file_, Bytes("old save"));

    // A file-size limit makes the kernel refuse the write part-way, as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered below. The hard limit stays, which lets an unprivileged
    // process raise the soft one again.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // The old save is 8 bytes and the new one 4096, so the write is refused once the file holds
    // 16. With SIGXFSZ ignored the write returns an error; by default the signal would end the
    // process.
    limited.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Held in a variable and checked after the limit is restored, since the limit covers every
    // file this process writes, including redirected test output.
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
    // A write that fails must not have turned the current save into a backup.
    EXPECT_FALSE(fs::exists(Store::BackupPath(file_)));
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SaveDataStoreTest, MissingFileWithBackupLoadsTheBackupAndSaysSo) {
    Store::WriteAllBytes(file_, Bytes("good"));
    Store::WriteAllBytes(file_, Bytes("newer"));
    fs::remove(file_); // as if the process died between keeping the backup and renaming the new file

    testsupport::LogCapture log;
    // A backup alone counts as an existing save, so a caller that asks first does not start
    // afresh.
    EXPECT_TRUE(Store::Exists(file_));
    const std::string loaded = Read(file_);
    const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);

    EXPECT_EQ(loaded, "good");
    // One warning for both calls above: asking whether the save exists and loading it do not each
    // add one.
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

TEST_F(SaveDataStoreTest, OnlyRegularFilesAreReadWithoutBlockingAndOthersAreNamed) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* named;
    };
    // The device is reached through a link, because making a device node needs privileges. The
    // message must name what the link leads to.
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directories(p); }, "is a folder, not a regular file"},
        // Opening a named pipe for reading blocks until a writer comes, unless it is opened without blocking.
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a named pipe"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "is a character device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's folder, pipe or link, which would otherwise occupy the save's
        // name.
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        c.make(file_);
        // Reading and writing must both refuse; a write that went ahead would put a regular file
        // in place of what stood there.
        for (const auto& access : {std::function<void()>([&] { (void)Store::ReadAllBytes(file_); }),
                                   std::function<void()>([&] { Store::WriteAllBytes(file_, Bytes("x")); })}) {
            try {
                access();
                ADD_FAILURE() << "a " << c.what << " was used as a save";
            } catch (const SaveDataError& e) {
                EXPECT_THAT(e.what(), testing::HasSubstr(file_.string() + " " + c.named));
            }
        }
        // symlink_status does not follow the link, so this asks whether the name itself is still
        // there after both attempts.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file_)));
        EXPECT_TRUE(Strays().empty());
    }
}

TEST_F(SaveDataStoreTest, AFileTooLargeForASaveIsRefusedBeforeItIsRead) {
    fs::create_directories(file_.parent_path());
    WriteText(file_, "");
    fs::resize_file(file_, Store::kMaxSaveBytes + 1); // sparse: no disk space, and no memory if it is refused
    try {
        (void)Store::ReadAllBytes(file_);
        FAIL() << "an oversized save was read";
    } catch (const SaveDataError& e) {
        // The limit is 64 MiB, 64 * 1024 * 1024 = 67108864 bytes, and the file is one byte longer.
        EXPECT_THAT(e.what(), testing::HasSubstr(file_.string() + " holds 67108865 bytes, more than"));
    }
    // Refusing leaves the file in place at its full size.
    EXPECT_EQ(fs::file_size(file_), Store::kMaxSaveBytes + 1);
}

// Reading through a decoder that accepts only bytes starting with "good".
class ReadSaveTest : public SaveDataStoreTest {
protected:
    /// Returns what was used and from which file, or "failed: ..." with the failure.
    std::string ReadDecoded() {
        try {
            std::string used;
            // The decoder rejects bytes by throwing, which sends ReadSave on to the backup. The
            // result is assigned only after the check, so it describes bytes that were accepted.
            Store::ReadSave(file_, [&](std::span<const uint8_t> bytes, const fs::path& from) {
                const std::string text(bytes.begin(), bytes.end());
                if (!text.starts_with("good")) throw std::runtime_error("bad bytes in " + from.filename().string());
                used = text + " from " + from.filename().string();
            });
            return used;
        } catch (const std::exception& e) {
            return std::string("failed: ") + e.what();
        }
    }

    // Null leaves that file out: no backup, or no save as after an interrupted write. Neither file
    // passes through the store, so the damaged text lands exactly as given.
    void Lay(const char* main, const char* backup) {
        fs::create_directories(file_.parent_path());
        if (main) WriteText(file_, main);
        if (backup) WriteText(Store::BackupPath(file_), backup);
    }
};

TEST_F(ReadSaveTest, AnUnusableFileWithAGoodBackupIsMovedAsideAndTheBackupUsed) {
    Lay("damaged", "good old");
    testsupport::LogCapture log;
    EXPECT_EQ(ReadDecoded(), "good old from SaveFile1.data.bak");

    // The number keeps damaged files apart, so a later one does not overwrite this one.
    const fs::path aside = file_.string() + ".damaged-1";
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_EQ(Read(aside), "damaged");
    EXPECT_EQ(Read(Store::BackupPath(file_)), "good old");
    const std::vector<std::string> warnings = log.Messages(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr(file_.string() + " cannot be read (bad bytes in SaveFile1.data)"));
    EXPECT_THAT(warnings[0], testing::HasSubstr(aside.string()));
    EXPECT_THAT(warnings[0], testing::HasSubstr(Store::BackupPath(file_).string()));

    // The next write puts a new file in place and keeps the good backup; a later damage keeps both aside.
    Store::WriteAllBytes(file_, Bytes("good new"));
    // The damaged save was moved aside, so this write found no current save to keep. Had it still
    // been there, its bytes would have replaced the good backup.
    EXPECT_EQ(Read(Store::BackupPath(file_)), "good old");
    WriteText(file_, "damaged again");
    EXPECT_EQ(ReadDecoded(), "good old from SaveFile1.data.bak");
    EXPECT_EQ(Read(aside), "damaged");
    // "damaged-1" is already taken, so the second damaged save gets the next number.
    EXPECT_EQ(Read(file_.string() + ".damaged-2"), "damaged again");
}

TEST_F(ReadSaveTest, WithoutAUsableBackupTheFileFailsAndEverythingStaysAsItWas) {
    struct Case {
        const char* what;
        const char* main;
        const char* backup;
        const char* outcome;
    };
    // When neither file decodes, nothing is moved aside and the error is the one for the save
    // itself. Only when there is no save at all does the error name the backup, as in the last
    // case.
    const Case cases[] = {
        {"good file", "good", "damaged", "good from SaveFile1.data"},
        {"damaged file, no backup", "damaged", nullptr, "failed: bad bytes in SaveFile1.data"},
        {"both damaged", "damaged", "bad backup", "failed: bad bytes in SaveFile1.data"},
        {"backup of an interrupted write", nullptr, "good", "good from SaveFile1.data.bak"},
        {"damaged backup of an interrupted write", nullptr, "bad", "failed: bad bytes in SaveFile1.data.bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_.parent_path());
        Lay(c.main, c.backup);
        testsupport::LogCapture log;
        EXPECT_EQ(ReadDecoded(), c.outcome);
        // The existence check has to come first: with the save missing, Read would return the
        // backup's bytes and hide that.
        EXPECT_EQ(fs::exists(file_) ? Read(file_) : "", c.main ? c.main : "");
        const fs::path backup = Store::BackupPath(file_);
        EXPECT_EQ(fs::exists(backup) ? Read(backup) : "", c.backup ? c.backup : "");
        EXPECT_TRUE(Strays().empty());
    }
}

TEST(SaveDataSettings, SavesLiveInTheDataFolderOfTheRun) {
    platform::InstallDataFolder("/tmp/given");
    EXPECT_EQ(platform::DefaultSaveDataSettings().fullPath, fs::path("/tmp/given"));
    // Undoes the process-wide choice made above. The settings must follow the folder in force at
    // the time of the call, not the one seen by an earlier call.
    platform::InstallDataFolder({});
    EXPECT_EQ(platform::DefaultSaveDataSettings().fullPath, platform::DataFolder());
}

} // namespace
