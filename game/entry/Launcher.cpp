/*
 * Connects the engine's lifecycle to the global script. Wake prepares the time sources and script
 * factories, clones the scene, which wakes the script, and starts the game through it; later calls
 * look the instance up again and do nothing when it is gone. Since most of the start-up runs
 * detached, failures are found by polling StartupProgress after the start and after each update.
 */
#include "game/entry/Launcher.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "game/entry/Global.h"
#include "game/entry/StartupProgress.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/SaveIOComponent.h"
#include "game/scene/device/Scripts.h"
#include "game/scene/effects/Scripts.h"
#include "game/ui/framework/core/UIScripts.h"
#ifdef MS_DEVELOPER_CONSOLE
#include "game/ui/framework/windows/console/GameDebugConsole.h"
#endif

namespace entry {
namespace {

void LoadScene(engine::Engine& engine, std::string_view key) {
    const scene::SceneObject& scene = engine.Content().LoadTemplate(key);
    for (size_t i = 0; i < scene.ChildCount(); ++i)
        engine.GetScene().Clone(scene.Child(i));
}

} // namespace

void Launcher::RegisterScripts(engine::Engine& engine) {
    presentation::RegisterScripts(engine);
    presentation::RegisterEffectScripts(engine);
    ui::RegisterScripts(engine);
#ifdef MS_DEVELOPER_CONSOLE
    ui::RegisterDebugConsole(engine);
#endif
    assets::ComponentRegistry& registry = engine.Components();
    // With the type already registered, a further Wake on the same engine keeps the first factory.
    if (registry.FindComponent(Global::kTypeName)) return;
    registry.Add(std::string(Global::kTypeName), [&engine](const assets::AuthoredValues& values) {
        auto global = std::make_unique<Global>(values);
        global->engine = &engine;
        // Set here so that the script carries its content library before anything starts;
        // AddRootComponents hands this pointer to ResourcesComponent.
        global->resourcesReferenceContainer = &engine.Content();
        return global;
    });
}

void Launcher::Wake(engine::Engine& engine) {
    engine_ = &engine;
    // Failed is sticky, so without this reset a new start in the same process would remain failed.
    StartupProgress::Reset();
    framework::EngineFrame::InstallDeltaTimeSource([&engine] { return engine.Time().DeltaTime(); });
    framework::EngineFrame::InstallUnscaledDeltaTimeSource([&engine] { return engine.Time().UnscaledDeltaTime(); });
    // The factories must be known before the scene loads, because its template names components by
    // type.
    RegisterScripts(engine);
    LoadScene(engine, kGameScene);
#ifdef MS_DEVELOPER_CONSOLE
    ui::OpenDebugConsole(engine);
#endif
    const Global* global = Global::Instance();
    if (!global)
        throw std::runtime_error("the scene \"" + std::string(kGameScene) + "\" has no object with the Global script");
    global->Start();
    // A failure in the detached part does not come out of Start, so the stage is checked here,
    // before the first frame.
    QuitIfStartupFailed();
}

void Launcher::Update() {
    if (Global* global = Global::Instance()) global->Update();
    QuitIfStartupFailed();
}

void Launcher::LateUpdate() {
    if (Global* global = Global::Instance()) global->LateUpdate();
}

void Launcher::Quit() {
    if (Global* global = Global::Instance()) {
        const StartupStage stage = StartupProgress::Current();
        // Quitting during EnteringGame, for instance, logs the error; Running is a normal end.
        if (stage != StartupStage::Running && stage != StartupStage::Failed)
            framework::LogPrinter::Error("the game quit before its start-up finished");
        global->Quit();
    }
    // Both sources hold a reference to the engine, so they are removed once the game has closed
    // and no longer needs them.
    framework::EngineFrame::InstallDeltaTimeSource(nullptr);
    framework::EngineFrame::InstallUnscaledDeltaTimeSource(nullptr);
    engine_ = nullptr;
}

bool Launcher::StartedUp() const {
    return StartupProgress::Current() == StartupStage::Running;
}

bool Launcher::QuitSaveFailed() const {
    return framework::SaveIOComponent::lastSaveFailed;
}

void Launcher::QuitIfStartupFailed() {
    // A failed start-up never resumes; there is nothing left to run.
    if (engine_ && StartupProgress::Current() == StartupStage::Failed) engine_->RequestQuit();
}

} // namespace entry
