#pragma once

// The game as the engine sees it: the launcher registers the game's scripts (the global script, and the
// presentation's touch and device scripts, each with the engine's services it works on), loads the scene
// "Game", brings the process up through its object "Global" once all of it is live, and forwards the
// engine's frame, late frame and quit to the global script. The platform's focus and pause notices reach the game
// through the device script on the global object. A start-up that failed asks the engine to end the run.

#include <string_view>

#include "engine/app/Engine.h"
#include "engine/app/GameEntry.h"

namespace entry {

class Launcher final : public engine::GameEntry {
public:
    /// The asset key of the game's scene: a template whose top-level children become the scene's roots.
    static constexpr std::string_view kGameScene = "Game";

    /// Fails when the scene cannot be loaded or holds no global script.
    void Wake(engine::Engine& engine) override;
    void Update() override;
    void LateUpdate() override;
    void Quit() override;

    /// The start-up ran to its end (it stays so after the quit).
    [[nodiscard]] bool StartedUp() const;
    /// After the quit: the quit save could not be written.
    [[nodiscard]] bool QuitSaveFailed() const;

private:
    void QuitIfStartupFailed();
    void RegisterScripts(engine::Engine& engine);

    engine::Engine* engine_ = nullptr;
};

} // namespace entry
