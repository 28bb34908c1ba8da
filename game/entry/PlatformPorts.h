#pragma once

// The model's analytics, rating and purchase ports, answered by the platform's services: on a desktop or
// headless build the local analytics sink and rating prompt, which write what they are given to the log,
// and the local purchase service, which sells nothing and confirms every purchase at once. A purchase
// service installed before the start (the platform's store, or a test's) is kept: it holds the payments
// the game has not finished yet.

namespace entry::PlatformPorts {

/// Installs the platform-backed analytics and rating ports, and the local purchase service unless one is
/// installed already, for the rest of the process.
void Install();

} // namespace entry::PlatformPorts
