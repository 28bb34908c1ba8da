#pragma once

// The start of the process, as the global script's wake runs it: fire-and-forget failures go to the log,
// the process-wide singletons are registered in their fixed order, and the code loader starts the game.
// Root, the seventh singleton, is registered by the code loader itself.

namespace framework::ProcessEntry {

/// Sets the task library's failure hook to LogPrinter::Error, registers TimeInfo, ObjectPool, IdGenerator,
/// EntityEventSystem, TimerComponent and CodeLoader in this order, then starts the code loader. Nothing
/// here is guarded: a failure means the game does not come up.
void Start();

} // namespace framework::ProcessEntry
