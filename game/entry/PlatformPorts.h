#pragma once

// The model's analytics and rating ports, answered by the platform's services: on a desktop or headless
// build the local analytics sink and rating prompt, which write what they are given to the log.

namespace entry::PlatformPorts {

/// Installs the platform-backed analytics and rating ports for the rest of the process.
void Install();

} // namespace entry::PlatformPorts
