#pragma once

// The engine loop: owns the running scene and the frame clocks, and calls the game's entry points and
// the scene's behaviours in a fixed order. A backend (headless or windowed) decides when frames happen
// and how long they last; the engine does the rest.
//
// One frame: the frame clocks advance; the game's Update; the behaviours' start and update hooks; their
// late update hooks; the game's LateUpdate; then the objects destroyed during the frame go.

#include <memory>

#include "engine/app/FrameTime.h"
#include "engine/app/GameEntry.h"
#include "engine/scene/Scene.h"

namespace engine {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class Engine {
public:
    explicit Engine(ScreenSize screen);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] scene::Scene& GetScene() { return scene_; }
    [[nodiscard]] const FrameTime& Time() const { return time_; }
    /// Throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float scale) { time_.SetTimeScale(scale); }
    [[nodiscard]] ScreenSize Screen() const { return screen_; }

    /// Attaches the game (null: run without one) and wakes it.
    void Start(GameEntry* game);
    void Frame(double unscaledSeconds);
    void Focus(bool hasFocus);
    void Pause(bool paused);
    /// The game's Quit, then the scene is torn down; later calls do nothing.
    void Quit();

    /// Asks the backend to end the run after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
    [[nodiscard]] bool HasQuit() const { return hasQuit_; }

private:
    template <class Call> void CallGame(const char* entryName, Call&& call);

    ScreenSize screen_;
    FrameTime time_;
    scene::Scene scene_{"Game"};
    GameEntry* game_ = nullptr;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

} // namespace engine
