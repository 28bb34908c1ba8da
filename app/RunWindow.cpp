/*
 * Runs the engine in an SDL window and keeps the first logged error, so that a stopped start-up
 * can be explained to the player. The backend asks for that explanation through a callback that
 * refers to locals of RunWindow, so those must outlive the backend.
 */
#include "app/Run.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "app/RunSession.h"
#include "engine/app/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/QuitSignal.h"

namespace app {
namespace {

// Keeps the first message logged at error level while it lives.
class FirstError {
public:
    // The sink captures this, which is why copying is deleted: a copy would remove the same sink a
    // second time.
    FirstError()
        : sink_(platform::AddLogSink([this](platform::LogLevel level, std::string_view message) {
              if (level == platform::LogLevel::Error && message_.empty()) message_ = message;
          })) {}
    ~FirstError() { platform::RemoveLogSink(sink_); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;

    [[nodiscard]] const std::string& Message() const { return message_; }

private:
    // Declared before sink_ so that the text exists by the time the sink can be called.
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

int RunWindow(const LaunchOptions& options, engine::GameEntry* game, std::function<bool()> startupStopped) {
    DataFolderSession session;
    engine::Engine engine(sdl::kScreen);
    if (const int status = Prepare(options, session, engine); status != 0) return status;
    // Created after Prepare, whose failures return without a window to show them in.
    const FirstError firstError;

    sdl::Settings settings;
    settings.title = "Music Studio";
    settings.frames = options.frames;
    settings.screenshot = options.screenshot;
    // A screenshot needs a last frame, so without --frames the run ends after one; with --frames
    // 10 it runs all ten.
    if (!settings.screenshot.empty() && !settings.frames) settings.frames = 1;
    settings.stopNotice = [&]() -> std::optional<sdl::Notice> {
        if (!startupStopped || !startupStopped()) return std::nullopt;
        // The log file is set here, because Prepare returns 0 only after opening it.
        return StartupStoppedNotice(firstError.Message(), *session.logFile);
    };
    // An optional lets the try block cover construction alone while the backend lives on for the
    // run below.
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
