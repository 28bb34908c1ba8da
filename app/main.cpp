// music-studio: parses the command line and runs the game on the chosen backend.

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/Run.h"
#include "game/entry/Launcher.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::LaunchCommand command = app::ParseLaunchOptions(args);
    switch (command.kind) {
    case app::LaunchCommand::Kind::Help:
        std::fputs(app::LaunchUsage().c_str(), stdout);
        return 0;
    case app::LaunchCommand::Kind::Error:
        std::fprintf(stderr, "music-studio: %s\n\n%s", command.error.c_str(), app::LaunchUsage().c_str());
        return app::kUsageExitStatus;
    case app::LaunchCommand::Kind::Run:
        break;
    }

    const app::LaunchOptions& options = command.options;
    entry::Launcher game;
    const int status = options.headless ? app::RunHeadless(options, &game)
                                        : app::RunWindow(options, &game, [&game] { return !game.StartedUp(); });
    if (status != 0) return status;
    if (!game.StartedUp()) return app::kStartupFailedExitStatus;
    // The player's latest progress is not on disk; the log says why.
    if (game.QuitSaveFailed()) return app::kCannotWriteExitStatus;
    return 0;
}
