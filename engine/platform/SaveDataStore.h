#pragma once

// The save-data store: where the player's save files live and how their bytes reach the disk.
//
// A write never touches the current file until the new bytes are safely on disk: they go to a temporary
// file in the same folder, which is flushed, synced and then renamed over the save; the previous save is
// kept beside it as "<name>.bak". A crash or a full disk at any moment leaves either the old or the new
// save readable. Reading a save whose main file is gone falls back to the backup, and so does reading one
// whose main file cannot be used: the damaged file is then moved aside, never deleted. Only regular files
// are read, never blocking on a special file, and never more than kMaxSaveBytes of them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

enum class SaveDataErrorKind {
    Io,           // the disk or the file system failed (full disk, damaged medium, ...)
    AccessDenied, // the folder or file may not be read or written
    NotFound,     // neither the file nor its backup exists
};

/// Every failure of the store; the message names the path and the system's reason.
class SaveDataError : public std::runtime_error {
public:
    SaveDataError(SaveDataErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    [[nodiscard]] SaveDataErrorKind Kind() const { return kind_; }

private:
    SaveDataErrorKind kind_;
};

struct SaveDataSettings {
    std::filesystem::path fullPath; // the folder that holds the save files
};

/// The saves live in the run's data folder (DataFolder.h): the one given with --data-dir, or the
/// platform's per-user data folder.
[[nodiscard]] SaveDataSettings DefaultSaveDataSettings();

namespace SaveDataStore {

/// A save file larger than this is refused before it is read, as one that cannot be a save: the game's
/// saves are a few hundred kilobytes at the most.
inline constexpr uint64_t kMaxSaveBytes = 64ull << 20;

/// Where the previous good save of `path` is kept.
[[nodiscard]] std::filesystem::path BackupPath(const std::filesystem::path& path);

/// Whether there is a save to read at `path`: the file itself or its backup.
[[nodiscard]] bool Exists(const std::filesystem::path& path);

/// All bytes of the save at `path`; the backup when the file itself is missing (logged). Throws SaveDataError.
[[nodiscard]] std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path);

/// Reads the save at `path` and hands its bytes, with the file they came from, to `use`, which throws when
/// they do not hold a save. When the file cannot be read or used and its backup can, the file is moved
/// aside under a name that keeps it, the backup is used and a warning names both files; otherwise the
/// file's failure passes on and both files stay as they were.
void ReadSave(const std::filesystem::path& path,
              const std::function<void(std::span<const uint8_t> bytes, const std::filesystem::path& file)>& use);

/// Durably replaces the save at `path` with `bytes` (creating its folder if needed) and keeps the
/// previous file as the backup. Throws SaveDataError; on failure the previous save is left as it was. A
/// folder that cannot be synced once the new file is in place is only a warning: the save is written.
void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
/// WriteAllBytes for a thread other than the main one: it logs nothing, and returns the warning instead.
[[nodiscard]] std::optional<std::string> WriteAllBytesUnlogged(const std::filesystem::path& path,
                                                               std::span<const uint8_t> bytes);

/// Moves the file at `path`, one that cannot be used, aside to the first free "<name>.damaged-N" beside
/// it, never over an earlier one, and returns where it went. Throws SaveDataError.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// Removes the temporary files that interrupted writes left in `folder`. Only for the holder of the
/// folder's lock (DataFolderLock.h): no other live instance can then own one.
void RemoveStrayTemporaries(const std::filesystem::path& folder);

} // namespace SaveDataStore

} // namespace platform
