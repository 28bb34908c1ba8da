/*
 * Wires the services to each other and drives the game and the scene on top of them, frame by
 * frame, until Quit, after which frames and notices are ignored. Calls into the game go through
 * CallGame, which logs a standard exception and lets the engine carry on.
 */
#include "engine/app/Engine.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/anim/Registration.h"
#include "engine/audio/Registration.h"
#include "engine/camera/Registration.h"
#include "engine/platform/Log.h"
#include "engine/render/Registration.h"
#include "engine/tween/Registration.h"
#include "engine/ui/Registration.h"

namespace engine {

Engine::Engine(ScreenSize screen) : screen_(screen) {
    // Asks for the library at the time of use, since none is open yet while the types are
    // registered.
    const auto content = [this]() -> assets::ContentLibrary& { return Content(); };
    camera::RegisterComponents(components_, screen_);
    tween::RegisterComponents(components_, tweens_);
    anim::RegisterComponents(components_, animationClock_, content);
    audio::RegisterComponents(components_, audio_, content);
    render::RegisterComponents(components_);
    uikit::RegisterComponents(components_);
    touch_.SetPointerSink(&ui_.TouchSink());
}

Engine::~Engine() {
    Quit();
    touch_.SetPointerSink(nullptr);
}

void Engine::OpenContent(const std::filesystem::path& root) {
    content_ = std::make_unique<assets::ContentLibrary>(root, components_);
    // The source keeps a bare pointer to the library, so it is set again whenever content_ is
    // replaced.
    ui_.SetSpriteSource([library = content_.get()](std::string_view key) { return library->LoadSprite(key); });
}

assets::ContentLibrary& Engine::Content() {
    if (!content_) throw std::logic_error("no content root is open");
    return *content_;
}

template <class Call> void Engine::CallGame(const char* entryName, Call&& call) {
    if (!game_) return;
    try {
        call(*game_);
    } catch (const std::exception& failure) {
        platform::Log(platform::LogLevel::Error, std::string("game ") + entryName + " failed: " + failure.what());
    }
}

void Engine::Start(GameEntry* game) {
    game_ = game;
    CallGame("Wake", [this](GameEntry& g) { g.Wake(*this); });
}

void Engine::Frame(double unscaledSeconds) {
    if (hasQuit_) return;
    time_.BeginFrame(unscaledSeconds);
    // Must be set before the scene's update, where skeletons read it. They follow the game's time
    // scale, whereas sound and UI below take unscaled time.
    animationClock_.deltaTime = time_.DeltaTime();
    audio_.Advance(unscaledSeconds);
    tweens_.Update(time_.DeltaTime(), time_.UnscaledDeltaTime());
    CallGame("Update", [](GameEntry& g) { g.Update(); });
    scene_.Update();
    scene_.LateUpdate();
    CallGame("LateUpdate", [](GameEntry& g) { g.LateUpdate(); });
    ui_.Update(time_.UnscaledDeltaTime());
    scene_.FlushDestroyed();
}

void Engine::Focus(bool hasFocus) {
    if (hasQuit_) return;
    device_.NotifyFocus(hasFocus);
    CallGame("Focus", [hasFocus](GameEntry& g) { g.Focus(hasFocus); });
    scene_.Focus(hasFocus);
}

void Engine::Pause(bool paused) {
    if (hasQuit_) return;
    device_.NotifyPause(paused);
    CallGame("Pause", [paused](GameEntry& g) { g.Pause(paused); });
    scene_.Pause(paused);
}

void Engine::Quit() {
    if (hasQuit_) return;
    // Set before the game is told, so a Quit called from inside the game's own Quit returns at
    // once.
    hasQuit_ = true;
    CallGame("Quit", [](GameEntry& g) { g.Quit(); });
    // Roots go last to first, with the count read anew each time. The destructor also comes
    // through here, so the components go while the services they refer to still exist.
    while (scene_.RootCount() > 0)
        scene_.DestroyImmediate(scene_.Root(scene_.RootCount() - 1));
    game_ = nullptr;
}

} // namespace engine
