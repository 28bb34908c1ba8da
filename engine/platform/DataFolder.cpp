/*
 * Works out the folder for written data on the first call that needs it and keeps the answer, so
 * later changes to the environment have no effect until an empty path clears it.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace platform {
namespace {

std::optional<std::filesystem::path> installedFolder;

std::optional<std::filesystem::path> AbsoluteOrNothing(const char* value) {
    // getenv gives null for a variable that is not set, so null counts the same as empty.
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

} // namespace

std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home) {
    if (auto base = AbsoluteOrNothing(xdgDataHome)) return *base / "music-studio";
    if (auto base = AbsoluteOrNothing(home)) return *base / ".local" / "share" / "music-studio";
    return "music-studio-data";
}

const std::filesystem::path& DataFolder() {
    if (!installedFolder) installedFolder = DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return *installedFolder;
}

void InstallDataFolder(std::filesystem::path folder) {
    if (folder.empty()) {
        // The default is worked out again at the next DataFolder call, not here.
        installedFolder.reset();
    } else {
        installedFolder = std::move(folder);
    }
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    // On Linux this link points to the running program; if it cannot be read, the working folder
    // stands in.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

} // namespace platform
