// The real executable against what players' devices and tinkering hand it: damaged and foreign save files,
// special files, a full disk, a second instance on the same data folder, the terminal closing, and
// options at the edge of what the clock can hold.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/SaveFileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {
namespace fs = std::filesystem;

using e2e::Bytes;
using e2e::ReadBytes;
using e2e::WriteBytes;

constexpr const char* kStartTime = "1705320000000"; // 2024-01-15 12:00:00 UTC

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct Outcome {
    int status = -1;    // the exit status; -1 when the process did not exit by itself
    std::string errors; // what it wrote to standard error (the log among it)
};

class HostileInput : public ::testing::Test {
protected:
    /// music-studio --headless with the test's data folder and `extra` options.
    [[nodiscard]] std::vector<std::string> Command(std::vector<std::string> extra) const {
        std::vector<std::string> args = {MS_TEST_PATH(MS_STUDIO_EXECUTABLE).string(),
                                         "--headless",
                                         "--data-dir",
                                         data_.string(),
                                         "--start-time",
                                         kStartTime};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    /// Starts the command with standard error into `errorFd` (-1: nowhere); with `fileSizeLimit`, no file
    /// it writes may grow past that many bytes, as on a full disk.
    static pid_t Spawn(const std::vector<std::string>& args, int errorFd, std::optional<rlim_t> fileSizeLimit = {}) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        if (fileSizeLimit) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(errorFd >= 0 ? errorFd : nowhere, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }

    static int Wait(pid_t pid) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static Outcome Run(const std::vector<std::string>& args, std::optional<rlim_t> fileSizeLimit = {}) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return {};
        const pid_t pid = Spawn(args, pipeFds[1], fileSizeLimit);
        ::close(pipeFds[1]);
        // A run that hangs is ended (it is not reaped before, so its id stays its own), and the test fails
        // instead of waiting with it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        Outcome outcome;
        char buffer[4096];
        for (;;) {
            pollfd readable{pipeFds[0], POLLIN, 0};
            if (::poll(&readable, 1, 50) > 0) {
                const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
                if (n <= 0) break;
                outcome.errors.append(buffer, static_cast<size_t>(n));
            } else if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                break;
            }
        }
        ::close(pipeFds[0]);
        outcome.status = Wait(pid);
        return outcome;
    }

    /// A first start that leaves a save and, through its quit save, the first file as the backup.
    void StartOnce() const {
        const Outcome first = Run(Command({"--frames", "0"}));
        ASSERT_EQ(first.status, 0) << first.errors;
        ASSERT_TRUE(fs::exists(BackupPath()));
    }

    [[nodiscard]] fs::path SavePath() const { return e2e::SaveFileIn(data_); }
    [[nodiscard]] fs::path BackupPath() const { return data_ / "SaveFile1.data.bak"; }

    /// A copy of the shipped content whose producer table lacks its last row (a keyed table's first byte
    /// is its row count, and bytes after the last row are not read): a save of any game holds that
    /// producer, which is then in no table.
    [[nodiscard]] fs::path ContentWithoutTheLastProducer() const {
        const fs::path content = folder_.Path() / "content";
        fs::remove_all(content);
        fs::copy(MS_TEST_PATH(MS_STUDIO_CONTENT), content, fs::copy_options::recursive);
        const fs::path table = content / "Configs" / "tbproducer.bytes";
        Bytes bytes = ReadBytes(table);
        if (bytes.empty() || bytes[0] < 2 || bytes[0] > 0x7F) throw std::runtime_error("an unexpected producer table");
        --bytes[0];
        WriteBytes(table, bytes);
        return content;
    }

    testsupport::TempFolder folder_{"e2e-hostile"};
    const fs::path data_ = folder_.Path() / "data";
};

TEST_F(HostileInput, SavesThatHoldNoSaveOfTheSlotStopTheStartAndStay) {
    StartOnce();
    Bytes junkAppended = ReadBytes(SavePath());
    junkAppended.push_back(0x00);
    const struct {
        const char* what;
        Bytes bytes;
        const char* logged;
    } cases[] = {
        {"one zero byte", {0x00}, "the save is for slot 0, not slot 1"},
        {"zeros", Bytes(4096, 0x00), "bytes after the Save record: 4095"},
        {"a good save with a byte appended", junkAppended, "bytes after the Save record: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(BackupPath());
        WriteBytes(SavePath(), c.bytes);
        const Outcome outcome = Run(Command({"--frames", "60"}));
        EXPECT_EQ(outcome.status, 2) << outcome.errors;
        EXPECT_NE(outcome.errors.find(SavePath().string() + ": " + c.logged), std::string::npos) << outcome.errors;
        EXPECT_EQ(ReadBytes(SavePath()), c.bytes);
    }
}

TEST_F(HostileInput, ADamagedSaveWithAGoodBackupStartsFromTheBackupAndKeepsTheDamagedFile) {
    // Three starts, so the backup was written after a load: the first load of a new game makes the
    // producers and lines without a countdown available, which a later load keeps.
    StartOnce();
    StartOnce();
    StartOnce();
    const Bytes backup = ReadBytes(BackupPath());
    const Bytes damaged(ReadBytes(SavePath()).size(), 0xEE);
    WriteBytes(SavePath(), damaged);

    const Outcome outcome = Run(Command({"--frames", "60"}));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const fs::path aside = data_ / "SaveFile1.data.damaged-1";
    EXPECT_EQ(ReadBytes(aside), damaged);
    EXPECT_NE(outcome.errors.find(SavePath().string() + " cannot be read"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("its backup " + BackupPath().string() + " is loaded"), std::string::npos)
        << outcome.errors;
    // The game went on from the backup and saved again on its way out.
    EXPECT_TRUE(e2e::SameGameSaved(backup, ReadBytes(SavePath())));

    // With the backup damaged too, nothing can be loaded: the start stops, and both files stay.
    const Bytes badBackup(backup.size(), 0xDD);
    WriteBytes(SavePath(), damaged);
    WriteBytes(BackupPath(), badBackup);
    EXPECT_EQ(Run(Command({"--frames", "60"})).status, 2);
    EXPECT_EQ(ReadBytes(SavePath()), damaged);
    EXPECT_EQ(ReadBytes(BackupPath()), badBackup);
    EXPECT_FALSE(fs::exists(data_ / "SaveFile1.data.damaged-2"));
}

// The ways a save is found damaged: it does not decode, the tree refuses what it holds, it holds what the
// game never builds, or it names a row the tables no longer hold. Each with and without
// a good backup.
TEST_F(HostileInput, ADamagedSaveLoadsTheBackupWhenThereIsAGoodOneAndOtherwiseStopsTheStartLeavingBothFiles) {
    const struct {
        const char* what;
        Bytes (*damage)(const Bytes& save);
        const char* logged;
    } cases[] = {
        {"a config id missing from its table", &e2e::WithAConfigIdInNoTable, "key 999999 not found in"},
        // Rows the game first reads long after the load: as the world views are built, or in the store.
        {"a producer's level past its speed table",
         [](const Bytes& save) { return e2e::WithSavedRowId(save, e2e::SavedRowId::ProducerLevel, 16444); },
         "key 16444 not found in TbProducerSpeed"},
        {"a production line the tables no longer hold",
         [](const Bytes& save) { return e2e::WithSavedRowId(save, e2e::SavedRowId::ProductionLine, 262145); },
         "key 262145 not found in TbProductionLine"},
        {"a store row the tables no longer hold",
         [](const Bytes& save) { return e2e::WithSavedRowId(save, e2e::SavedRowId::AlarmClock, 32771); },
         "key 32771 not found in TbAlarmClockPurchase"},
        {"two children with one Id", &e2e::WithTwoChildrenOfOneId, "two children with Id"},
        {"a class swapped for one of a layout that reads alike", &e2e::WithAResearchPageTurnedIntoAResearchComponent,
         "a ResearchComponent cannot be a child of a ResearchComponent"},
        // Where it ends decides what the reader misses; the message names the file all the same.
        {"a truncated file",
         [](const Bytes& save) {
             return Bytes(save.begin(), save.begin() + static_cast<std::ptrdiff_t>(save.size() / 2));
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool goodBackup : {true, false}) {
            SCOPED_TRACE(goodBackup ? "with a good backup" : "without a good backup");
            fs::remove_all(data_);
            // Three starts, so the backup was written after a load (see the case above).
            StartOnce();
            StartOnce();
            StartOnce();
            const Bytes backup = goodBackup ? ReadBytes(BackupPath()) : c.damage(ReadBytes(BackupPath()));
            const Bytes damaged = c.damage(ReadBytes(SavePath()));
            WriteBytes(BackupPath(), backup);
            WriteBytes(SavePath(), damaged);

            const Outcome outcome = Run(Command({"--frames", "60"}));
            EXPECT_NE(outcome.errors.find(SavePath().string() + ": " + c.logged), std::string::npos) << outcome.errors;
            const fs::path aside = data_ / "SaveFile1.data.damaged-1";
            if (!goodBackup) {
                EXPECT_EQ(outcome.status, 2) << outcome.errors;
                EXPECT_EQ(ReadBytes(SavePath()), damaged);
                EXPECT_EQ(ReadBytes(BackupPath()), backup);
                EXPECT_FALSE(fs::exists(aside));
                EXPECT_EQ(Occurrences(outcome.errors, "[error]"), 1u) << outcome.errors;
                continue;
            }
            EXPECT_EQ(outcome.status, 0) << outcome.errors;
            EXPECT_EQ(ReadBytes(aside), damaged);
            EXPECT_NE(outcome.errors.find("kept as " + aside.string() + ", and its backup " + BackupPath().string() +
                                          " is loaded"),
                      std::string::npos)
                << outcome.errors;
            EXPECT_EQ(outcome.errors.find("[error]"), std::string::npos) << outcome.errors;
            // Nothing of the damaged file stayed in the game: it went on from the backup alone.
            EXPECT_TRUE(e2e::SameGameSaved(backup, ReadBytes(SavePath())));
        }
    }
}

TEST_F(HostileInput, AStartUpThatStopsAfterTheSaveLoadedWritesNoSave) {
    StartOnce();
    StartOnce();
    const Bytes save = ReadBytes(SavePath());
    const Bytes backup = ReadBytes(BackupPath());
    const Outcome outcome = Run(Command({"--content", ContentWithoutTheLastProducer().string(), "--frames", "60"}));
    EXPECT_EQ(outcome.status, 2) << outcome.errors;
    // Neither file loads with the table as it is now: the start stops on the first, named once.
    EXPECT_EQ(Occurrences(outcome.errors, "[error]"), 1u) << outcome.errors;
    EXPECT_NE(outcome.errors.find(SavePath().string() + ": key"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("not found in TbProducer"), std::string::npos) << outcome.errors;
    EXPECT_EQ(ReadBytes(SavePath()), save);
    EXPECT_EQ(ReadBytes(BackupPath()), backup);
}

TEST_F(HostileInput, AQuitSaveOnAFullDiskEndsWithStatus73AndIsLoggedOnce) {
    StartOnce();
    const Bytes before = ReadBytes(SavePath());
    // No file may grow at all: every write of the run fails as on a full disk.
    const Outcome outcome = Run(Command({"--frames", "60"}), 0);
    EXPECT_EQ(outcome.status, 73) << outcome.errors;
    // The device preferences fail to write too, and say so on their own line.
    EXPECT_EQ(Occurrences(outcome.errors, "cannot write save file " + (data_ / "SaveFile1.data").string()), 1u)
        << outcome.errors;
    EXPECT_EQ(ReadBytes(SavePath()), before);
}

TEST_F(HostileInput, ASecondInstanceOnTheSameDataFolderIsRefusedAndHangUpQuitsSaving) {
    const pid_t first = Spawn(Command({}), -1);
    // The first start writes its save at once; then the folder is surely taken.
    for (int i = 0; i < 500 && !fs::exists(SavePath()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(SavePath()));

    const Outcome second = Run(Command({"--frames", "10"}));
    EXPECT_EQ(second.status, 73);
    EXPECT_NE(second.errors.find("data folder " + data_.string() + " is in use"), std::string::npos) << second.errors;

    // Closing the terminal quits as the platform would: the quit save, then a clean end.
    ASSERT_EQ(::kill(first, SIGHUP), 0);
    EXPECT_EQ(Wait(first), 0);
    std::ifstream log(data_ / "music-studio.log");
    const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("headless run ended after"), std::string::npos) << text;
    EXPECT_EQ(text.find("is in use"), std::string::npos) << "the second instance wrote into the first one's log";
}

TEST_F(HostileInput, WhatIsNoSaveFileAtTheSavePathStopsTheStartUnreadAndStays) {
    const struct {
        const char* what;
        void (*make)(const fs::path&);
        const char* logged;
    } cases[] = {
        // Opened for reading, a named pipe without a writer blocks the start for ever.
        {"named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "is a named pipe, not a regular file"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is a character device"},
        // Sparse, so it takes no disk; read whole, it would take a gigabyte of memory.
        {"a gigabyte",
         [](const fs::path& p) {
             std::ofstream(p).close();
             fs::resize_file(p, uintmax_t{1} << 30);
         },
         "holds 1073741824 bytes, more than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(data_);
        fs::create_directories(data_);
        c.make(SavePath());
        const auto type = fs::symlink_status(SavePath()).type();
        const Outcome outcome = Run(Command({"--frames", "60"}));
        EXPECT_EQ(outcome.status, 2) << outcome.errors;
        EXPECT_NE(outcome.errors.find(SavePath().string() + " " + c.logged), std::string::npos) << outcome.errors;
        EXPECT_EQ(Occurrences(outcome.errors, "[error]"), 1u) << outcome.errors;
        EXPECT_EQ(fs::symlink_status(SavePath()).type(), type);
    }
    EXPECT_EQ(fs::file_size(SavePath()), uintmax_t{1} << 30);
}

TEST_F(HostileInput, WhatIsNoRegularFileAtAContentPathStopsTheStartAtOnceAndIsNamed) {
    const char* const paths[] = {"references.json", "scenes/Game.json", "settings/PublisherSettings.txt",
                                 "Configs/tbitem.bytes"};
    const struct {
        const char* what;
        void (*make)(const fs::path&);
    } cases[] = {
        // Opened for reading, a named pipe without a writer holds the reader for ever.
        {"named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        // Read, the zero device never ends.
        {"link to the zero device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directories(p); }},
        // Sparse, so it takes no disk; read whole, it would take a gigabyte of memory.
        {"a gigabyte",
         [](const fs::path& p) {
             std::ofstream(p).close();
             fs::resize_file(p, uintmax_t{1} << 30);
         }},
    };
    const fs::path content = folder_.Path() / "content";
    double slowest = 0;
    for (const char* path : paths) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(path) + ": " + c.what);
            fs::remove_all(content);
            fs::copy(MS_TEST_PATH(MS_STUDIO_CONTENT), content, fs::copy_options::recursive);
            fs::remove(content / path);
            c.make(content / path);
            const auto began = std::chrono::steady_clock::now();
            const Outcome outcome = Run(Command({"--content", content.string(), "--frames", "10"}));
            slowest =
                std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
            EXPECT_EQ(outcome.status, 2) << outcome.errors;
            EXPECT_NE(outcome.errors.find(path), std::string::npos) << outcome.errors;
            EXPECT_FALSE(fs::exists(SavePath()));
        }
    }
    RecordProperty("slowest_seconds", std::to_string(slowest));
    EXPECT_LT(slowest, 1.0);
}

TEST_F(HostileInput, ALinkInPlaceOfTheLogFileLeavesItsTargetAlone) {
    fs::create_directories(data_);
    const fs::path target = folder_.Path() / "not-the-log";
    std::ofstream(target) << "someone else's file";
    fs::create_symlink(target, data_ / "music-studio.log");
    // With the previous log's place taken by a folder that is not empty, the link cannot be moved away.
    fs::create_directories(data_ / "music-studio.previous.log" / "inside");
    const Outcome outcome = Run(Command({"--frames", "10"}));
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone else's file");
    EXPECT_NE(e2e::LogIn(data_).find("headless run ended after 10 frames"), std::string::npos);
    EXPECT_NE(outcome.errors.find("the log of the previous run could not be kept"), std::string::npos)
        << outcome.errors;
}

TEST_F(HostileInput, OptionsBeyondWhatTheClockCanHoldAreRefusedWithTheReason) {
    const struct {
        std::vector<std::string> options;
        const char* reason;
    } cases[] = {
        {{"--frame-ms", "1e300"}, "--frame-ms needs a positive number of milliseconds up to 86400000"},
        {{"--start-time", "9223372036854775807"}, "the last second entity ids can hold"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--frames", "10"});
        const Outcome outcome = Run(Command(options));
        EXPECT_EQ(outcome.status, 64) << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.reason), std::string::npos) << outcome.errors;
        EXPECT_FALSE(fs::exists(SavePath()));
    }
    // At the edge itself the game runs, and the clock stops at the last time the ids can hold.
    const Outcome edge = Run({MS_TEST_PATH(MS_STUDIO_EXECUTABLE).string(), "--headless", "--data-dir", data_.string(),
                              "--start-time", "2651578600000", "--frame-ms", "86400000", "--frames", "10"});
    EXPECT_EQ(edge.status, 0) << edge.errors;
    EXPECT_NE(edge.errors.find("the virtual clock reached its last time"), std::string::npos) << edge.errors;
}

} // namespace
