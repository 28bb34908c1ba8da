#pragma once

// An open file or folder of the system, closed when it goes.

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    [[nodiscard]] int Get() const { return fd_; }
    /// Gives the descriptor up without closing it.
    [[nodiscard]] int Release() { return std::exchange(fd_, -1); }
    /// Closes it now and reports the result, for the paths where a failed close matters.
    [[nodiscard]] int Close();

private:
    int fd_;
};

/// Fills `bytes` from `fd`, retrying reads that are interrupted; when the file ends first (it shrank while
/// it was read) `bytes` keeps what was there. False, with errno set, when a read fails.
[[nodiscard]] bool ReadFully(int fd, std::vector<uint8_t>& bytes);

} // namespace platform
