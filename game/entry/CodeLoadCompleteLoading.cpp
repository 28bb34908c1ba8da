/*
 * Drives the loading half of the start-up: Run passes the root scene through the registered
 * loading steps, and the static steps here add components to that scene or use ones already on it.
 * What one step leaves for a later one is a component on the scene, so their order matters:
 * SwitchLanguage needs the table component that LoadConfiguration adds. A missing prerequisite is
 * thrown as an exception, which Run records as a failed start-up and passes on.
 */
#include "game/entry/CodeLoadCompleteLoading.h"

#include <stdexcept>

#include "game/config/TableConfigComponent.h"
#include "game/entry/ConfigFolder.h"
#include "game/entry/GlobalComponent.h"
#include "game/entry/LoginHelper.h"
#include "game/entry/StartupProgress.h"
#include "game/entry/StartupSequence.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/device/DeviceViewComponent.h"
#include "game/scene/device/InputViewComponent.h"
#include "game/scene/effects/CanvasViewComponent.h"
#include "game/ui/framework/core/RichTextSettings.h"
#include "game/ui/framework/core/UIComponent.h"

namespace entry {
namespace {

// The scene's values, or a failure that names what is missing.
const Global& SceneGlobal() {
    // Either the component or the script behind it may be gone; both cases end as null here and
    // share one error.
    const GlobalComponent* component = GlobalComponent::Instance.Get();
    const Global* global = component ? component->Global.Get() : nullptr;
    if (!global) throw std::runtime_error("the global script is gone");
    return *global;
}

const assets::ContentLibrary& SceneContent(const Global& global) {
    const assets::ContentLibrary* content = global.resourcesReferenceContainer;
    if (!content) throw std::runtime_error("the global script has no content to load resources from");
    return *content;
}

// Proves only that the component exists, not that its tables have been read.
config::TableConfigComponent& Tables(const framework::EntityScene& scene) {
    auto* tables = scene.GetComponent<config::TableConfigComponent>();
    if (!tables) throw std::runtime_error("the root scene has no configuration");
    return *tables;
}

} // namespace

async::Task<> CodeLoadCompleteLoading::Run(framework::EntityScene& scene, CodeLoadCompleteEvent) {
    StartupProgress::Reach(StartupStage::LoadingConfig);
    try {
        co_await RunStartupSteps(scene, framework::EntityEventSystem::Instance()->Slots<framework::LoadingSteps>());
    } catch (...) {
        StartupProgress::Reach(StartupStage::Failed);
        // Without the rethrow the task would complete normally and its awaiter would take the
        // failed start-up for a finished one.
        throw;
    }
}

async::Task<> CodeLoadCompleteLoading::LoadConfiguration(framework::EntityScene& scene) {
    auto& tables = scene.AddComponent<config::TableConfigComponent>();
    co_await tables.Load(ResourcesFolderLoader(SceneContent(SceneGlobal())));
}

async::Task<> CodeLoadCompleteLoading::LoadRichTextSettings(framework::EntityScene& scene) {
    co_await ui::RichTextSettingsSystem::Load(scene);
}

async::Task<> CodeLoadCompleteLoading::SwitchLanguage(framework::EntityScene& scene) {
    Tables(scene).SwitchLanguage(SceneGlobal().languageType);
    // Nothing is awaited here; this makes the function a coroutine, so it still returns the task a
    // step must give.
    co_return;
}

async::Task<> CodeLoadCompleteLoading::ShowLoadingWindow(framework::EntityScene& scene) {
    // The window manager added here is the one LoginHelper later requires to hide this window and
    // show the main one.
    co_await LoginHelper::ShowStartupWindow(scene.AddComponent<ui::UIComponent>(), ui::UIWindowId::UILoading);
}

async::Task<> CodeLoadCompleteLoading::AddDeviceViews(framework::EntityScene& scene) {
    scene.AddComponent<presentation::DeviceViewComponent>();
    scene.AddComponent<presentation::VibrationViewComponent>();
    scene.AddComponent<presentation::ParticleViewComponent>();
    scene.AddComponent<presentation::InputViewComponent>();
    scene.AddComponent<presentation::AudioViewComponent>();
    scene.AddComponent<presentation::CameraViewComponent>();
    co_return;
}

async::Task<> CodeLoadCompleteLoading::LoadCanvas(framework::EntityScene& scene) {
    co_await presentation::CanvasViewComponentSystem::Load(scene.AddComponent<presentation::CanvasViewComponent>());
}

async::Task<> CodeLoadCompleteLoading::EnterGame(framework::EntityScene& scene) {
    // The entry runs on as a forgotten task, so its later failures never reach the catch in Run;
    // EnterGameAsync marks those as failed itself.
    LoginHelper::EnterGame(scene);
    co_return;
}

} // namespace entry
