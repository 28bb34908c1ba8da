#pragma once

// The save-data store: where the player's save files live and how their bytes reach the disk.
//
// A write never touches the current file until the new bytes are safely on disk: they go to a temporary
// file in the same folder, which is flushed, synced and then renamed over the save; the previous save is
// kept beside it as "<name>.bak". A crash or a full disk at any moment leaves either the old or the new
// save readable. Reading a save whose main file is gone falls back to the backup.

#include <cstdint>
#include <filesystem>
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

/// The folder given with --data-dir, or, when none was given, the platform's per-user data folder
/// ($XDG_DATA_HOME/music-studio, else ~/.local/share/music-studio).
[[nodiscard]] SaveDataSettings DefaultSaveDataSettings();

/// Sets the folder DefaultSaveDataSettings reports from now on; an empty path restores the platform's.
void SetSaveDataFolder(std::filesystem::path folder);

namespace SaveDataStore {

/// Where the previous good save of `path` is kept.
[[nodiscard]] std::filesystem::path BackupPath(const std::filesystem::path& path);

/// Whether there is a save to read at `path`: the file itself or its backup.
[[nodiscard]] bool Exists(const std::filesystem::path& path);

/// All bytes of the save at `path`; the backup when the file itself is missing (logged). Throws SaveDataError.
[[nodiscard]] std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path);

/// Durably replaces the save at `path` with `bytes` (creating its folder if needed) and keeps the
/// previous file as the backup. Throws SaveDataError; on failure the previous save is left as it was.
void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace SaveDataStore

} // namespace platform
