/*
 * Starts the framework: it gathers the classes of the subsystems, hands them to the event system,
 * then creates the root scene and publishes the load-complete event. Start needs the event system
 * singleton to exist already, and Dispose empties the save-tag table that Start filled.
 */
#include "game/framework/entry/CodeLoader.h"

#include <memory>

#include "game/config/Registration.h"
#include "game/economy/Registration.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/ObjectWait.h"
#include "game/framework/Registration.h"
#include "game/framework/Root.h"
#include "game/framework/SaveIOComponent.h"
#include "game/framework/SaveRegistration.h"
#include "game/framework/entry/CodeLoadCompleteLoading.h"
#include "game/framework/entry/GlobalComponent.h"
#include "game/framework/entry/Registration.h"
#include "game/framework/entry/StartupProgress.h"

namespace framework {
namespace {

// The root scene's first components, in this order, before anything else runs on the scene.
void AddRootComponents(EntityScene& scene) {
    scene.AddComponent<GlobalComponent>();
    scene.AddComponent<ObjectWait>();
    scene.AddComponent<SaveIOComponent>();
}

} // namespace

ClassList CodeLoader::GetAssemblyTypes(SaveTagTable& tags) {
    ClassList classes;
    RegisterClasses(classes);
    AddSaveClasses(classes, tags);
    RegisterEntryClasses(classes);
    config::RegisterConfigClasses(classes);
    economy::RegisterClasses(classes, tags);
    return classes;
}

void CodeLoader::Start() {
    // Registered before the root is created, so the systems are known when its first components
    // are added and the event is published.
    EntityEventSystem::Instance()->AddTypes(GetAssemblyTypes(SavedClasses()));
    StartAsync().Forget();
}

async::Task<> CodeLoader::StartAsync() {
    try {
        Root& root = Game::AddSingleton(std::make_unique<Root>(&AddRootComponents));
        co_await EntityEventSystem::Instance()->PublishAsync(*root.Scene(), CodeLoadCompleteEvent{});
    } catch (...) {
        // Marks startup as failed before rethrowing, since Start forgets the task and awaits no
        // result.
        StartupProgress::Reach(StartupStage::Failed);
        throw;
    }
}

void CodeLoader::Dispose() {
    SavedClasses().Clear();
}

} // namespace framework
