#pragma once

// The model's analytics, rating and purchase ports, answered by the platform's services: on a desktop or
// headless build the local analytics sink and rating prompt, which write what they are given to the log,
// and the local purchase service, which sells nothing and confirms every purchase at once.

namespace entry::PlatformPorts {

/// Installs the platform-backed analytics, rating and purchase ports for the rest of the process.
void Install();

} // namespace entry::PlatformPorts
