#include "game/entry/CodeLoader.h"

#include <memory>

#include "game/config/Registration.h"
#include "game/economy/Registration.h"
#include "game/entry/CodeLoadCompleteLoading.h"
#include "game/entry/GlobalComponent.h"
#include "game/entry/Registration.h"
#include "game/entry/StartupProgress.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/ObjectWait.h"
#include "game/framework/Registration.h"
#include "game/framework/Root.h"
#include "game/framework/SaveIOComponent.h"
#include "game/framework/SaveRegistration.h"
#include "game/offers/Registration.h"
#include "game/production/Registration.h"

namespace entry {
namespace {

// The root scene's first components, in this order, before anything else runs on the scene.
void AddRootComponents(framework::EntityScene& scene) {
    scene.AddComponent<GlobalComponent>();
    scene.AddComponent<framework::ObjectWait>();
    scene.AddComponent<framework::SaveIOComponent>();
}

} // namespace

framework::ClassList CodeLoader::GetAssemblyTypes(framework::SaveTagTable& tags) {
    framework::ClassList classes;
    framework::RegisterClasses(classes);
    framework::AddSaveClasses(classes, tags);
    RegisterEntryClasses(classes);
    config::RegisterConfigClasses(classes);
    economy::RegisterClasses(classes, tags);
    production::RegisterClasses(classes, tags);
    offers::RegisterClasses(classes, tags);
    return classes;
}

void CodeLoader::Start() {
    framework::EntityEventSystem::Instance()->AddTypes(GetAssemblyTypes(framework::SavedClasses()));
    StartAsync().Forget();
}

async::Task<> CodeLoader::StartAsync() {
    try {
        framework::Root& root = framework::Game::AddSingleton(std::make_unique<framework::Root>(&AddRootComponents));
        co_await framework::EntityEventSystem::Instance()->PublishAsync(*root.Scene(), CodeLoadCompleteEvent{});
    } catch (...) {
        StartupProgress::Reach(StartupStage::Failed);
        throw;
    }
}

void CodeLoader::Dispose() {
    framework::SavedClasses().Clear();
}

} // namespace entry
