#pragma once

// What both runs of music-studio (headless and in the window) do before the engine starts: the data folder,
// locked, with its log file, and the content root opened in the engine.

#include <optional>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/app/Engine.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/LogFile.h"

namespace app {

/// What a run holds in its data folder while it lasts.
struct DataFolderSession {
    std::optional<platform::DataFolderLock> lock;
    std::optional<platform::LogFile> logFile;
};

/// The data folder, locked, with its log file, and the content root in the engine; 0 or the exit status of
/// what failed, which is logged.
[[nodiscard]] int Prepare(const LaunchOptions& options, DataFolderSession& session, engine::Engine& engine);

void LogError(const std::string& message);

} // namespace app
