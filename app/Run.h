#pragma once

// Runs music-studio for a parsed command line: sets up the data folder and its log file, opens the
// content root and drives the engine on the chosen backend with the game attached.

#include <functional>

#include "app/LaunchOptions.h"
#include "engine/app/GameEntry.h"

namespace app {

/// Exit statuses beside kUsageExitStatus (sysexits' EX_NOINPUT, EX_CANTCREAT and EX_UNAVAILABLE); 73 also
/// stands for a data folder in use by another instance, for a quit save that could not be written and for
/// a screenshot that could not be written.
inline constexpr int kNoContentExitStatus = 66;
inline constexpr int kCannotWriteExitStatus = 73;
inline constexpr int kNoDisplayExitStatus = 69;
/// The game's start-up stopped (an unreadable save, a configuration that fails to load, a content file that
/// is missing or cannot be read); its reason is in the log at error level.
inline constexpr int kStartupFailedExitStatus = 2;

/// A headless run, in a data folder no other instance uses: the engine on the null backend, with `game` attached (null:
/// the engine runs alone). Returns the exit status.
[[nodiscard]] int RunHeadless(const LaunchOptions& options, engine::GameEntry* game);

/// A run in the window, with `game` attached (null: the engine runs alone). When the engine asks to end the
/// run and `startupStopped` says the game's start-up stopped, the window stays open with the reason (the
/// first error logged) until the player closes it. Returns the exit status: kNoDisplayExitStatus when no
/// window can be opened, kCannotWriteExitStatus when a screenshot asked for cannot be written.
[[nodiscard]] int RunWindow(const LaunchOptions& options, engine::GameEntry* game,
                            std::function<bool()> startupStopped);

} // namespace app
