#include "engine/platform/SaveDataStore.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace fs = std::filesystem;
namespace {

fs::path& ConfiguredFolder() {
    static fs::path folder;
    return folder;
}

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

/// Closes the descriptor when the scope is left early; Close() reports the result on the normal path.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int Get() const { return fd_; }
    [[nodiscard]] int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

int OpenRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    FileDescriptor fd(OpenRetrying(path.c_str(), O_RDONLY));
    if (fd.Get() < 0) Fail("cannot open save file", path, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail("cannot inspect save file", path, errno);
    if (!S_ISREG(info.st_mode)) Fail("save path is not a regular file:", path, EISDIR);

    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot read save file", path, errno);
        if (n == 0) break; // the file shrank while we read it: keep what is there
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

void WriteFully(int fd, std::span<const uint8_t> bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot write save file", path, errno);
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
}

void SyncFolder(const fs::path& folder) {
    FileDescriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.Get() < 0) Fail("cannot open save folder", folder, errno);
    if (::fsync(fd.Get()) != 0) Fail("cannot sync save folder", folder, errno);
    if (fd.Close() != 0) Fail("cannot close save folder", folder, errno);
}

// Temporary files of writes that a crash interrupted; nothing reads them.
void RemoveStrayTemporaries(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry.path(), error);
    }
}

bool IsPresent(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

/// Whether a save stands at `path` now; anything there that is not a file fails, so it is never moved aside.
bool HoldsSaveFile(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if (!S_ISREG(info.st_mode)) Fail("save path is not a regular file:", path, EISDIR);
    return true;
}

} // namespace

SaveDataSettings DefaultSaveDataSettings() {
    if (!ConfiguredFolder().empty()) return {ConfiguredFolder()};
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return {fs::path(xdg) / "music-studio"};
    if (const char* home = std::getenv("HOME"); home && *home)
        return {fs::path(home) / ".local" / "share" / "music-studio"};
    return {fs::current_path() / "music-studio-data"};
}

void SetSaveDataFolder(fs::path folder) {
    ConfiguredFolder() = std::move(folder);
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
    if (IsPresent(path) || !IsPresent(BackupPath(path))) return ReadFile(path);
    // A write was interrupted between keeping the backup and putting the new file in place.
    Log(LogLevel::Warning, "save file " + path.string() + " is missing; loading its backup");
    return ReadFile(BackupPath(path));
}

void WriteAllBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const bool replacing = HoldsSaveFile(path);
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) Fail("cannot create save folder", folder, made.value());

    std::string temporary = path.string() + ".tmp-XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) Fail("cannot create temporary save file beside", path, errno);
    struct RemoveUnlessKept {
        const std::string& file;
        bool kept = false;
        ~RemoveUnlessKept() {
            if (!kept) ::unlink(file.c_str());
        }
    } cleanup{temporary};

    WriteFully(fd.Get(), bytes, temporary);
    if (::fsync(fd.Get()) != 0) Fail("cannot sync save file", temporary, errno);
    if (fd.Close() != 0) Fail("cannot close save file", temporary, errno);

    if (replacing && ::rename(path.c_str(), BackupPath(path).c_str()) != 0)
        Fail("cannot keep the backup of", path, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace save file", path, errno);
    cleanup.kept = true;
    SyncFolder(folder);
    RemoveStrayTemporaries(path);
}

} // namespace SaveDataStore

} // namespace platform
