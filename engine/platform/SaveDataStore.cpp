/*
 * Keeps a save and one backup so that an interrupted write leaves a complete file to load. A write
 * fills and syncs a temporary file, renames the current save to the backup, then renames the
 * temporary into place. Between the two renames only the backup exists, and for that reason Exists
 * and the readers look for it too. ReadSave also turns to the backup when the caller rejects the
 * content, and moves the damaged save out of the way of the next write.
 */
#include "engine/platform/SaveDataStore.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/RegularFile.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace fs = std::filesystem;
namespace {

SaveDataErrorKind KindOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveDataErrorKind::AccessDenied;
    case ENOENT:
        return SaveDataErrorKind::NotFound;
    default:
        return SaveDataErrorKind::Io;
    }
}

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw SaveDataError(KindOf(error), std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

[[noreturn]] void FailNotAFile(const fs::path& path, mode_t mode) {
    throw SaveDataError(SaveDataErrorKind::Io,
                        "save file " + path.string() + " is " + FileTypeName(mode) + ", not a regular file");
}

int OpenRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A save may be a link to a file of the player's: what it leads to is checked as the file would be.
constexpr FileKind kSaveFile{"save file", SaveDataStore::kMaxSaveBytes, true};

// Turns a FileReadError into a SaveDataError, so callers handle one error type.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    try {
        return ReadRegularFile(path, kSaveFile);
    } catch (const FileReadError& failure) {
        throw SaveDataError(failure.Error() == 0 ? SaveDataErrorKind::Io : KindOf(failure.Error()), failure.what());
    }
}

void WriteFully(int fd, std::span<const uint8_t> bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot write save file", path, errno);
        // A write may take only part of the bytes: if 6 of 10 are accepted, the next round starts
        // at the seventh.
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
}

// Once a file is renamed into place its bytes are safe; only the name may not yet have reached the disk,
// which the next save or the system's own flush settles. So a folder that cannot be synced is a warning,
// returned rather than logged: writes may run off the main thread.
std::optional<std::string> SyncFolder(const fs::path& folder) {
    FileDescriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0 || fd.Close() != 0)
        return "cannot sync save folder " + folder.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

void LogWarning(const std::optional<std::string>& warning) {
    if (warning) Log(LogLevel::Warning, *warning);
}

constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr size_t kTemporarySuffixLength = 6; // the XXXXXX of mkostemp

// "save.dat.tmp-a1B2c3" matches: the marker is at 8, and 8 + 5 + 6 is the full length of 19. A
// name that starts with the marker does not.
bool IsTemporaryName(std::string_view name) {
    const size_t marker = name.rfind(kTemporaryMarker);
    return marker != std::string_view::npos && marker > 0 &&
           name.size() == marker + kTemporaryMarker.size() + kTemporarySuffixLength;
}

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Follows links, so a link that leads nowhere counts as absent, as does a path that stat cannot
// reach.
bool IsPresent(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

/// Whether a save stands at `path` now; anything there that is not a file fails, so it is never moved aside.
bool HoldsSaveFile(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if (!S_ISREG(info.st_mode)) FailNotAFile(path, info.st_mode);
    return true;
}

} // namespace

SaveDataSettings DefaultSaveDataSettings() {
    return {DataFolder()};
}

namespace SaveDataStore {

fs::path BackupPath(const fs::path& path) {
    fs::path backup = path;
    backup += ".bak";
    return backup;
}

bool Exists(const fs::path& path) {
    return IsPresent(path) || IsPresent(BackupPath(path));
}

std::vector<uint8_t> ReadAllBytes(const fs::path& path) {
    // With neither file present this reads the main path, so the error names the save and not its
    // backup.
    if (IsPresent(path) || !IsPresent(BackupPath(path))) return ReadFile(path);
    // A write was interrupted between keeping the backup and putting the new file in place.
    Log(LogLevel::Warning, "save file " + path.string() + " is missing; loading its backup");
    return ReadFile(BackupPath(path));
}

// Calls `use` with the bytes and the path they came from; `use` rejects them by throwing. It may
// run twice, so it must cope with a first call that stopped halfway.
void ReadSave(const fs::path& path, const std::function<void(std::span<const uint8_t>, const fs::path&)>& use) {
    std::exception_ptr failure;
    try {
        const bool fromBackup = !IsPresent(path) && IsPresent(BackupPath(path));
        use(ReadAllBytes(path), fromBackup ? BackupPath(path) : path);
        return;
    } catch (...) {
        failure = std::current_exception();
    }
    const fs::path backup = BackupPath(path);
    // Without both files there is nothing else to try: either no backup exists, or the backup is
    // what just failed.
    if (!IsPresent(path) || !IsPresent(backup)) std::rethrow_exception(failure);
    try {
        // The backup has to pass `use` before the damaged save is moved, so if both fail, both
        // stay in place and the first failure is reported.
        use(ReadFile(backup), backup);
    } catch (const std::exception& backupFailure) {
        Log(LogLevel::Warning, "the backup " + backup.string() + " cannot be read either: " + backupFailure.what());
        std::rethrow_exception(failure);
    }
    // Leaves `path` empty, so the next write has nothing to back up and keeps the good backup
    // instead of replacing it with the damaged save.
    const fs::path aside = MoveAside(path);
    Log(LogLevel::Warning, "save file " + path.string() + " cannot be read (" + MessageOf(failure) +
                               "); it is kept as " + aside.string() + ", and its backup " + backup.string() +
                               " is loaded instead");
}

void WriteAllBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    LogWarning(WriteAllBytesUnlogged(path, bytes));
}

// Returns a warning when only the folder sync failed; a failure before that throws.
std::optional<std::string> WriteAllBytesUnlogged(const fs::path& path, std::span<const uint8_t> bytes) {
    // A bare file name has no parent path and is written in the working directory.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Decided before anything is created, so a folder or a pipe at `path` stops the write with no
    // trace left.
    const bool replacing = HoldsSaveFile(path);
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) Fail("cannot create save folder", folder, made.value());

    // Made beside the save because a rename cannot cross file systems.
    std::string temporary = path.string() + ".tmp-XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) Fail("cannot create temporary save file beside", path, errno);
    // Removes the temporary file when a later step throws.
    struct RemoveUnlessKept {
        const std::string& file;
        bool kept = false;
        ~RemoveUnlessKept() {
            if (!kept) ::unlink(file.c_str());
        }
    } cleanup{temporary};

    WriteFully(fd.Get(), bytes, temporary);
    // Has to precede the renames: otherwise a power loss could leave the new name on a file whose
    // bytes never reached the disk.
    if (::fsync(fd.Get()) != 0) Fail("cannot sync save file", temporary, errno);
    if (fd.Close() != 0) Fail("cannot close save file", temporary, errno);

    // Replaces the previous backup. If the next rename fails, the old save remains under the
    // backup name.
    if (replacing && ::rename(path.c_str(), BackupPath(path).c_str()) != 0)
        Fail("cannot keep the backup of", path, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace save file", path, errno);
    // The temporary name no longer exists, so there is nothing left to remove.
    cleanup.kept = true;
    return SyncFolder(folder);
}

fs::path MoveAside(const fs::path& path) {
    // RENAME_NOREPLACE never lets it replace an earlier one.
    for (int n = 1;; ++n) {
        fs::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            LogWarning(SyncFolder(path.has_parent_path() ? path.parent_path() : fs::path(".")));
            return aside;
        }
        if (errno != EEXIST) Fail("cannot move aside the unreadable file", path, errno);
    }
}

// Must not run during a write to the same folder, as it would delete the temporary file in use. A
// folder that cannot be opened gives an empty loop.
void RemoveStrayTemporaries(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && IsTemporaryName(entry.path().filename().string()))
            fs::remove(entry.path(), error);
    }
}

} // namespace SaveDataStore

} // namespace platform
