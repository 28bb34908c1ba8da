#pragma once

// The engine loop: owns the running scene and the frame clocks, and calls the game's entry points and
// the scene's behaviours in a fixed order. A backend (headless or windowed) decides when frames happen
// and how long they last; the engine does the rest.
//
// One frame: the frame clocks advance, and with them the sound sources and the tweens; the game's
// Update; the behaviours' start and update hooks (skeletons and animators among them); their late
// update hooks; the game's LateUpdate; the UI's layouts and scrolling; then the objects destroyed during
// the frame go.
//
// The engine holds the services below the game: the screen, touch input, the device (focus, pause,
// sleep, haptics), the tweens, the animation clock, the sound sources and the scene's UI, to which touch
// input reports first; their component types are known to templates from the start. A focus or pause
// notice reaches the device first, then the game, then the behaviours.
//
// A backend with a window may install a presenter: the game asks it to show the scene as it stands,
// outside the frames, when it builds for long inside one (the loading window stays on screen meanwhile).

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/anim/AnimationClock.h"
#include "engine/app/EngineRandom.h"
#include "engine/app/FrameTime.h"
#include "engine/app/GameEntry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Screen.h"
#include "engine/device/Device.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace engine {

using ScreenSize = camera::ScreenSize;

class Engine {
public:
    /// Throws std::invalid_argument for a screen without area.
    explicit Engine(ScreenSize screen);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] scene::Scene& GetScene() { return scene_; }
    [[nodiscard]] const FrameTime& Time() const { return time_; }
    /// Throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float scale) { time_.SetTimeScale(scale); }
    [[nodiscard]] camera::Screen& Screen() { return screen_; }
    [[nodiscard]] input::Touch& Touch() { return touch_; }
    [[nodiscard]] device::Device& Device() { return device_; }
    [[nodiscard]] tween::Tweens& Tweens() { return tweens_; }
    [[nodiscard]] audio::AudioSystem& Audio() { return audio_; }
    /// The scene's UI: canvases, layouts, the pointer's dispatch and the draw list.
    [[nodiscard]] uikit::UiSystem& Ui() { return ui_; }
    /// The engine's random source; backends seed it (the headless one from its start time).
    [[nodiscard]] EngineRandom& Random() { return random_; }

    /// The component types templates may name; the game adds its own before it loads templates.
    [[nodiscard]] assets::ComponentRegistry& Components() { return components_; }
    /// Opens the content root; throws assets::ContentError.
    void OpenContent(const std::filesystem::path& root);
    /// Throws std::logic_error when no content root is open.
    [[nodiscard]] assets::ContentLibrary& Content();
    [[nodiscard]] bool HasContent() const { return content_ != nullptr; }

    /// Attaches the game (null: run without one) and wakes it.
    void Start(GameEntry* game);
    void Frame(double unscaledSeconds);
    void Focus(bool hasFocus);
    void Pause(bool paused);
    /// The game's Quit, then the scene is torn down; later calls do nothing.
    void Quit();

    /// Draws the scene as it stands and shows it at once; none: nothing to show it on (headless).
    using Presenter = std::function<void()>;
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    /// Shows the scene now, through the presenter when there is one.
    void PresentNow() const {
        if (presenter_) presenter_();
    }

    /// Asks the backend to end the run after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
    [[nodiscard]] bool HasQuit() const { return hasQuit_; }

private:
    template <class Call> void CallGame(const char* entryName, Call&& call);

    // The services outlive the scene, whose components refer to them.
    camera::Screen screen_;
    FrameTime time_;
    anim::AnimationClock animationClock_;
    input::Touch touch_;
    device::Device device_;
    tween::Tweens tweens_;
    audio::AudioSystem audio_;
    EngineRandom random_;
    assets::ComponentRegistry components_;
    std::unique_ptr<assets::ContentLibrary> content_;
    scene::Scene scene_{"Game"};
    uikit::UiSystem ui_{scene_, screen_};
    GameEntry* game_ = nullptr;
    Presenter presenter_;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

} // namespace engine
