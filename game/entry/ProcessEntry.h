#pragma once

// The start of the process, as the global script runs it once the scene is loaded: fire-and-forget failures
// go to the log, the process-wide singletons are registered in their fixed order, and the code loader starts
// the game. framework::Root is registered by the code loader itself, after the ad bundle.

#include <exception>

namespace entry::ProcessEntry {

/// The task library's failure hook: the failure at error level, where a content file that cannot be read
/// is named the first time only.
void LogTaskFailure(std::exception_ptr failure);

/// Sets the task library's failure hook to LogTaskFailure, registers framework::TimeInfo,
/// framework::ObjectPool, framework::IdGenerator, framework::EntityEventSystem, framework::TimerComponent and
/// CodeLoader in this order, installs the platform's analytics and rating ports, registers the ad bundle
/// with the global script's short name, then starts the code loader. Nothing here is guarded: a failure
/// means the game does not come up.
void Start();

} // namespace entry::ProcessEntry
