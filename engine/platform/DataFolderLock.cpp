/*
 * Creates the folder, opens the lock file in it and asks for an exclusive flock without waiting,
 * then keeps the descriptor open for the object's life, since the lock lasts only as long as the
 * open file. The lock file itself is left in place.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) throw std::runtime_error("cannot create data folder " + folder.string() + ": " + made.message());
    const std::filesystem::path file = folder / kFileName;
    do {
        // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and the lock
        // with it; O_NOFOLLOW refuses a symbolic link under this name.
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) throw std::runtime_error("cannot open lock file " + file.string() + ": " + std::strerror(errno));
    int locked;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    // The destructor does not run when the constructor throws, so the descriptor is closed here;
    // errno is saved first because close may change it.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK)
        throw DataFolderInUse("data folder " + folder.string() + " is in use by another music-studio (it holds " +
                              file.string() + ")");
    throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
