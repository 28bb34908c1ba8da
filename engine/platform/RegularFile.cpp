/*
 * Reads a whole file in a fixed order: inspect the name, open it, inspect the open file, check its
 * size, then allocate and read. Each step throws on failure, so the next one can rely on what was
 * checked. System failures carry their errno, while refusals carry 0.
 */
#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/FileDescriptor.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const char* what, const FileKind& kind, const std::filesystem::path& shown, int error) {
    throw FileReadError(error,
                        std::string(what) + " " + kind.name + " " + shown.string() + ": " + std::strerror(error));
}

[[noreturn]] void FailRefused(const FileKind& kind, const std::filesystem::path& shown, const std::string& reason) {
    throw FileReadError(0, std::string(kind.name) + " " + shown.string() + " " + reason);
}

void RefuseUnlessRegular(const struct stat& info, const FileKind& kind, const std::filesystem::path& shown) {
    if (!S_ISREG(info.st_mode))
        FailRefused(kind, shown, std::string("is ") + FileTypeName(info.st_mode) + ", not a regular file");
}

} // namespace

const char* FileTypeName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    // Seen only when the mode comes from a call that does not follow links.
    if (S_ISLNK(mode)) return "a link";
    return "not a regular file";
}

std::vector<uint8_t> ReadRegularFile(int folder, const char* name, const std::filesystem::path& shown,
                                     const FileKind& kind) {
    // What stands there is looked at before it is opened, so no pipe, device or socket is ever opened; the
    // file opened is looked at again, as it may have been swapped in between.
    struct stat info {};
    if (::fstatat(folder, name, &info, kind.followsLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        Fail("cannot open", kind, shown, errno);
    RefuseUnlessRegular(info, kind, shown);
    // If a pipe was swapped in after the first look, O_NONBLOCK keeps the open from waiting for a
    // writer. O_NOCTTY keeps a terminal from becoming the controlling one.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (kind.followsLinks ? 0 : O_NOFOLLOW);
    int opened;
    do {
        opened = ::openat(folder, name, flags);
    } while (opened < 0 && errno == EINTR);
    FileDescriptor fd(opened);
    if (fd.Get() < 0) {
        // With O_NOFOLLOW, a link in the last place fails with ELOOP; it is reported as a refusal,
        // not as a system error.
        if (errno == ELOOP && !kind.followsLinks) FailRefused(kind, shown, "is a link, not a regular file");
        Fail("cannot open", kind, shown, errno);
    }
    // Asks the descriptor, not the name, so type and size belong to the file that is read.
    if (::fstat(fd.Get(), &info) != 0) Fail("cannot inspect", kind, shown, errno);
    RefuseUnlessRegular(info, kind, shown);
    // Checked before the allocation below, so an oversized file costs no memory. A file of exactly
    // maxBytes is accepted.
    if (static_cast<uint64_t>(info.st_size) > kind.maxBytes) {
        FailRefused(kind, shown,
                    "holds " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(kind.maxBytes) +
                        " a " + kind.name + " can hold");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    if (!ReadFully(fd.Get(), bytes)) Fail("cannot read", kind, shown, errno);
    return bytes;
}

// AT_FDCWD resolves a relative path against the working directory; an absolute path ignores it.
std::vector<uint8_t> ReadRegularFile(const std::filesystem::path& path, const FileKind& kind) {
    return ReadRegularFile(AT_FDCWD, path.c_str(), path, kind);
}

} // namespace platform
