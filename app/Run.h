#pragma once

// Runs music-studio for a parsed command line: sets up the data folder and its log file, opens the
// content root and drives the engine on the chosen backend with the game attached.

#include "app/LaunchOptions.h"
#include "engine/app/GameEntry.h"

namespace app {

/// Exit statuses beside kUsageExitStatus (sysexits' EX_NOINPUT and EX_CANTCREAT); 73 also stands for a
/// data folder in use by another instance and for a quit save that could not be written.
inline constexpr int kNoContentExitStatus = 66;
inline constexpr int kCannotWriteExitStatus = 73;
/// The game's start-up stopped (an unreadable save, a configuration that fails to load, a missing asset);
/// its reason is in the log at error level.
inline constexpr int kStartupFailedExitStatus = 2;

/// A headless run, in a data folder no other instance uses: the engine on the null backend, with `game` attached (null: the engine runs alone).
/// Returns the exit status.
[[nodiscard]] int RunHeadless(const LaunchOptions& options, engine::GameEntry* game);

} // namespace app
