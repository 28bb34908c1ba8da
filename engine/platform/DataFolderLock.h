#pragma once

// One running game per data folder: two instances sharing a folder would write over each other's saves
// and remove each other's temporary files. The holder keeps an advisory lock on a lock file in the
// folder for as long as it runs; the system lets go of it when the process ends, however it ends.

#include <filesystem>
#include <stdexcept>

namespace platform {

/// Another live process holds the folder's lock.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    static constexpr const char* kFileName = "music-studio.lock";

    /// Takes the lock of `folder`, creating the folder and its lock file. Throws DataFolderInUse when
    /// another process holds it, std::runtime_error when the folder or the file cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace platform
