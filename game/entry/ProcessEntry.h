#pragma once

// The start of the process, as the global script runs it once the scene is loaded: fire-and-forget failures
// go to the log, the process-wide singletons are registered in their fixed order, and the code loader starts
// the game. framework::Root is registered by the code loader itself, after the ad bundle.

namespace entry::ProcessEntry {

/// Sets the task library's failure hook to framework::LogPrinter::Error, registers framework::TimeInfo,
/// framework::ObjectPool, framework::IdGenerator, framework::EntityEventSystem, framework::TimerComponent and
/// CodeLoader in this order, installs the platform's analytics and rating ports, registers the ad bundle
/// with the global script's short name, then starts the code loader. Nothing here is guarded: a failure
/// means the game does not come up.
void Start();

} // namespace entry::ProcessEntry
