/*
 * Owns a file descriptor, with -1 standing for none, and fills a buffer from one.
 */
#include "engine/platform/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::Close() {
    // The member becomes -1 whatever close returns, so the destructor does not close the same
    // number again.
    return ::close(std::exchange(fd_, -1));
}

bool ReadFully(int fd, std::vector<uint8_t>& bytes) {
    size_t filled = 0;
    while (filled < bytes.size()) {
        // A read may give fewer bytes than asked: if 4 of 10 arrive, the next asks for 6 at offset
        // 4.
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return true;
}

} // namespace platform
