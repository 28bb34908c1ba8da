#pragma once

// The platform's quit request from outside the program: Ctrl-C, a polite kill or the terminal closing
// (SIGINT, SIGTERM, SIGHUP). The loop reads it once per frame and then quits as it would on any other quit,
// so the game saves on its way out instead of dying mid-frame.

namespace platform {

/// Routes SIGINT, SIGTERM and SIGHUP to the quit request. Safe to call more than once.
void InstallQuitSignals();

/// True once a quit signal has arrived.
[[nodiscard]] bool QuitSignalled();

/// Forgets an earlier signal (for tests that run the loop again).
void ClearQuitSignal();

} // namespace platform
