#pragma once

// The engine loop: owns the running scene and the frame clocks, and calls the game's entry points and
// the scene's behaviours in a fixed order. A backend (headless or windowed) decides when frames happen
// and how long they last; the engine does the rest.
//
// One frame: the frame clocks advance; the game's Update; the behaviours' start and update hooks; their
// late update hooks; the game's LateUpdate; then the objects destroyed during the frame go.

#include <filesystem>
#include <memory>

#include "engine/app/EngineRandom.h"
#include "engine/app/FrameTime.h"
#include "engine/app/GameEntry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentLibrary.h"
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
    /// The engine's random source; backends seed it (the headless one from its start time).
    [[nodiscard]] EngineRandom& Random() { return random_; }

    /// The component types templates may name; the game adds its own before it loads templates.
    [[nodiscard]] assets::ComponentRegistry& Components() { return components_; }
    /// Opens the content root; throws assets::ContentError.
    void OpenContent(const std::filesystem::path& root);
    /// Throws std::logic_error when no content root is open.
    [[nodiscard]] assets::ContentLibrary& Content();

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
    EngineRandom random_;
    assets::ComponentRegistry components_;
    std::unique_ptr<assets::ContentLibrary> content_;
    scene::Scene scene_{"Game"};
    GameEntry* game_ = nullptr;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

} // namespace engine
