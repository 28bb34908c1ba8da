#include "app/Run.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/app/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/SaveDataStore.h"

namespace app {
namespace {

void LogError(const std::string& message) {
    platform::Log(platform::LogLevel::Error, message);
}

// What a run holds in its data folder while it lasts.
struct DataFolderSession {
    std::optional<platform::DataFolderLock> lock;
    std::optional<platform::LogFile> logFile;
};

// The data folder, locked, with its log file, and the content root in the engine; 0 or the exit status of
// what failed.
int Prepare(const LaunchOptions& options, DataFolderSession& session, engine::Engine& engine) {
    platform::InstallDataFolder(options.dataDir);
    try {
        // The lock comes first, so a second instance leaves the first one's log alone too.
        session.lock.emplace(platform::DataFolder());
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
        return std::filesystem::is_directory(contentRoot, error) ? kStartupFailedExitStatus : kNoContentExitStatus;
    }
    return 0;
}

// Keeps the first message logged at error level while it lives.
class FirstError {
public:
    FirstError()
        : sink_(platform::AddLogSink([this](platform::LogLevel level, std::string_view message) {
              if (level == platform::LogLevel::Error && message_.empty()) message_ = message;
          })) {}
    ~FirstError() { platform::RemoveLogSink(sink_); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;

    [[nodiscard]] const std::string& Message() const { return message_; }

private:
    std::string message_;
    int sink_;
};

sdl::Notice StartupStoppedNotice(const std::string& reason, const platform::LogFile& logFile) {
    std::string body = "It stopped on this:\n" + (reason.empty() ? std::string("a failure without a message") : reason);
    body += "\n\nThe save file has been left as it was. The log " + logFile.Path().string() +
            " tells more.\n\nClose the window to quit.";
    return {"The game could not start", std::move(body)};
}

} // namespace

int RunHeadless(const LaunchOptions& options, engine::GameEntry* game) {
    DataFolderSession session;
    engine::Engine engine(headless::kScreen);
    if (const int status = Prepare(options, session, engine); status != 0) return status;

    platform::InstallQuitSignals();
    headless::Settings settings;
    settings.frames = options.frames;
    settings.frameMs = options.frameMs;
    settings.startTime = options.startTime;
    settings.lastUtcMs = kLastClockUtcMs;
    if (options.loseFocusAt) settings.notices.push_back({*options.loseFocusAt, headless::AppNotice::FocusLost});
    if (options.pauseAt) settings.notices.push_back({*options.pauseAt, headless::AppNotice::Paused});
    const int64_t frames = headless::NullBackend(settings).Run(engine, game);
    platform::Log(platform::LogLevel::Info, "headless run ended after " + std::to_string(frames) + " frames");
    return 0;
}

int RunWindow(const LaunchOptions& options, engine::GameEntry* game, std::function<bool()> startupStopped) {
    DataFolderSession session;
    engine::Engine engine(sdl::kScreen);
    if (const int status = Prepare(options, session, engine); status != 0) return status;
    const FirstError firstError;

    sdl::Settings settings;
    settings.title = "Music Studio";
    settings.frames = options.frames;
    settings.screenshot = options.screenshot;
    if (!settings.screenshot.empty() && !settings.frames) settings.frames = 1;
    settings.stopNotice = [&]() -> std::optional<sdl::Notice> {
        if (!startupStopped || !startupStopped()) return std::nullopt;
        return StartupStoppedNotice(firstError.Message(), *session.logFile);
    };
    std::optional<sdl::SdlBackend> backend;
    try {
        backend.emplace(std::move(settings));
    } catch (const std::exception& failure) {
        LogError(std::string(failure.what()) + "; music-studio --headless runs without one");
        return kNoDisplayExitStatus;
    }
    platform::InstallQuitSignals();
    const int64_t frames = backend->Run(engine, game);
    platform::Log(platform::LogLevel::Info, "window run ended after " + std::to_string(frames) + " frames");
    return backend->ScreenshotFailed() ? kCannotWriteExitStatus : 0;
}

} // namespace app
