/*
 * Prepares the data folder and the content for a run, and drives the engine without a window on
 * the null backend. Prepare fills a session owned by its caller and returns 0 or an exit status,
 * which RunHeadless hands on before the engine has run a frame.
 */
#include "app/Run.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/RunSession.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/SaveDataStore.h"

namespace app {

void LogError(const std::string& message) {
    platform::Log(platform::LogLevel::Error, message);
}

int Prepare(const LaunchOptions& options, DataFolderSession& session, engine::Engine& engine) {
    platform::InstallDataFolder(options.dataDir);
    try {
        // The lock comes first, so a second instance leaves the first one's log alone too.
        session.lock.emplace(platform::DataFolder());
        // Done under the lock, so that a file another instance is still writing is not taken for a
        // stray.
        platform::SaveDataStore::RemoveStrayTemporaries(platform::DataFolder());
        session.logFile.emplace(platform::DataFolder());
    } catch (const std::exception& failure) {
        LogError(failure.what());
        return kCannotWriteExitStatus;
    }
    const std::filesystem::path contentRoot = options.contentDir.empty() ? platform::ExecutableFolder() / "content"
                                                                         : std::filesystem::path(options.contentDir);
    try {
        engine.OpenContent(contentRoot);
    } catch (const std::exception& failure) {
        LogError(failure.what());
        // A content folder that is there but cannot be used stops the start-up like any other content.
        std::error_code error;
        // The overload with an error code does not throw: a missing folder, or one that cannot be
        // examined, counts as no content.
        return std::filesystem::is_directory(contentRoot, error) ? kStartupFailedExitStatus : kNoContentExitStatus;
    }
    return 0;
}

int RunHeadless(const LaunchOptions& options, engine::GameEntry* game) {
    // Declared before the engine and so destroyed after it, which keeps the folder locked and the
    // log file in place until the engine is gone.
    DataFolderSession session;
    engine::Engine engine(headless::kScreen);
    if (const int status = Prepare(options, session, engine); status != 0) return status;

    platform::InstallQuitSignals();
    headless::Settings settings;
    settings.frames = options.frames;
    settings.frameMs = options.frameMs;
    settings.startTime = options.startTime;
    settings.lastUtcMs = kLastClockUtcMs;
    // The test is whether the option was given, not its number, so frame 0 makes a notice too.
    if (options.loseFocusAt) settings.notices.push_back({*options.loseFocusAt, headless::AppNotice::FocusLost});
    if (options.pauseAt) settings.notices.push_back({*options.pauseAt, headless::AppNotice::Paused});
    const int64_t frames = headless::NullBackend(settings).Run(engine, game);
    platform::Log(platform::LogLevel::Info, "headless run ended after " + std::to_string(frames) + " frames");
    return 0;
}

} // namespace app
