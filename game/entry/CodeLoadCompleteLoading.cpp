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

namespace entry {
namespace {

// The scene's values, or a failure that names what is missing.
const Global& SceneGlobal() {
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
        throw;
    }
}

async::Task<> CodeLoadCompleteLoading::LoadConfiguration(framework::EntityScene& scene) {
    auto& tables = scene.AddComponent<config::TableConfigComponent>();
    co_await tables.Load(ResourcesFolderLoader(SceneContent(SceneGlobal())));
}

async::Task<> CodeLoadCompleteLoading::SwitchLanguage(framework::EntityScene& scene) {
    Tables(scene).SwitchLanguage(SceneGlobal().languageType);
    co_return;
}

async::Task<> CodeLoadCompleteLoading::EnterGame(framework::EntityScene& scene) {
    LoginHelper::EnterGame(scene);
    co_return;
}

} // namespace entry
