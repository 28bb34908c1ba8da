#pragma once

// The seam between the engine and the game: the entry points the engine calls. The game's global
// object implements them; a run with no game attached drives the engine alone.

namespace engine {

class Engine;

class GameEntry {
public:
    virtual ~GameEntry() = default;

    /// Once, when the global object wakes, before the first frame.
    virtual void Wake(Engine& /*engine*/) {}
    /// Once per frame, before the scene's behaviours update.
    virtual void Update() {}
    /// Once per frame, after the frame's other work.
    virtual void LateUpdate() {}
    /// When the application gains or loses focus (another window or app comes to the front).
    virtual void Focus(bool /*hasFocus*/) {}
    /// When the application is paused (sent to the background) or resumed.
    virtual void Pause(bool /*paused*/) {}
    /// Once, when the application quits, before the scene is torn down.
    virtual void Quit() {}
};

} // namespace engine
