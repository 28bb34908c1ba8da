#pragma once

// Reading a file the program did not write in this run (its content, the save, the device preferences):
// whatever stands at the path, the read never blocks, never runs without end and never takes more memory
// than a file of its kind can need. The file is opened without waiting on a named pipe or a device, and
// read only once it is known to be a regular file no larger than its kind allows; a link in its place is
// refused unless the kind accepts one. Every failure names the file.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

/// A kind of file: what messages call it, the most bytes one may hold, and whether a link to a regular
/// file may stand in its place.
struct FileKind {
    const char* name;
    uint64_t maxBytes;
    bool followsLinks = false;
};

class FileReadError : public std::runtime_error {
public:
    FileReadError(int error, const std::string& message) : std::runtime_error(message), error_(error) {}
    /// The system's error number; 0 when the file was refused for what it is (a link, a pipe, a device, a
    /// folder, too large).
    [[nodiscard]] int Error() const { return error_; }

private:
    int error_;
};

/// What a file of `mode` is, for messages ("a named pipe", "a folder", ...).
[[nodiscard]] const char* FileTypeName(mode_t mode);

/// The bytes of the file `name` in the open folder `folder` (AT_FDCWD: `name` is a path of its own), called
/// `shown` in messages. Throws FileReadError.
[[nodiscard]] std::vector<uint8_t> ReadRegularFile(int folder, const char* name, const std::filesystem::path& shown,
                                                   const FileKind& kind);
/// The bytes of the file at `path`. Throws FileReadError.
[[nodiscard]] std::vector<uint8_t> ReadRegularFile(const std::filesystem::path& path, const FileKind& kind);

} // namespace platform
