#pragma once

// Where the program keeps what it writes: the per-user data folder (the save file, the log file) and
// the folder of the executable (next to which the content ships).

#include <filesystem>

namespace platform {

/// $XDG_DATA_HOME/music-studio, else $HOME/.local/share/music-studio; relative or empty variables are
/// ignored, as the XDG rules ask. With neither, "music-studio-data" in the working folder.
[[nodiscard]] std::filesystem::path DefaultDataFolder(const char* xdgDataHome, const char* home);

/// The data folder of this run: the one installed, else the default from the environment.
[[nodiscard]] const std::filesystem::path& DataFolder();

/// Installs the data folder for the rest of the run (--data-dir); an empty path puts the default back.
void InstallDataFolder(std::filesystem::path folder);

/// The folder holding the running executable.
[[nodiscard]] std::filesystem::path ExecutableFolder();

} // namespace platform
