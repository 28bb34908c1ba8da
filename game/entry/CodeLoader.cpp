/*
 * Gathers the subsystems' classes into one list, gives it to the event system, then builds the
 * root scene and publishes the event that sets off the loading steps. The order is binding: the
 * event system must already be a registered singleton, and it must know the classes before
 * framework::Root exists, because the root components depend on registered awake systems. From
 * StartAsync on the work is detached, so its outcome is reported through StartupProgress and not
 * to the caller of Start.
 */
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
#include "game/scene/assets/Registration.h"
#include "game/scene/assets/ResourcesComponent.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/device/Registration.h"
#include "game/scene/effects/Registration.h"
#include "game/scene/views/Registration.h"
#include "game/ui/battlepass/Registration.h"
#include "game/ui/framework/core/Registration.h"
#include "game/ui/framework/widgets/Registration.h"
#include "game/ui/framework/windows/Registration.h"
#include "game/ui/live/Registration.h"
#include "game/ui/main/Registration.h"
#include "game/ui/main/panels/Registration.h"
#include "game/ui/main/upgrade/Registration.h"
#include "game/ui/main/windows/Registration.h"
#include "game/ui/offers/Registration.h"
#include "game/ui/store/Registration.h"

namespace entry {
namespace {

// The root scene's first components, in this order, before anything else runs on the scene; the
// resources road gets the global object's content and scene at once.
void AddRootComponents(framework::EntityScene& scene) {
    // GlobalComponent has to come first: its awake system sets the Global reference dereferenced
    // here, and ResourcesComponent takes its content and scene from that script.
    const Global& global = *scene.AddComponent<GlobalComponent>().Global.Get();
    scene.AddComponent<presentation::ResourcesComponent>(global.resourcesReferenceContainer,
                                                         &global.Owner().GetScene());
    scene.AddComponent<framework::ObjectWait>();
    scene.AddComponent<presentation::SceneObjectPoolContainer>();
    scene.AddComponent<framework::SaveIOComponent>();
}

} // namespace

// The save tag table goes only to the framework's save classes, economy, production and offers;
// the other subsystems add to the class list alone.
framework::ClassList CodeLoader::GetAssemblyTypes(framework::SaveTagTable& tags) {
    framework::ClassList classes;
    framework::RegisterClasses(classes);
    framework::AddSaveClasses(classes, tags);
    RegisterEntryClasses(classes);
    config::RegisterConfigClasses(classes);
    economy::RegisterClasses(classes, tags);
    production::RegisterClasses(classes, tags);
    offers::RegisterClasses(classes, tags);
    presentation::RegisterAssetClasses(classes);
    presentation::RegisterDeviceClasses(classes);
    presentation::RegisterEffectsClasses(classes);
    presentation::RegisterViewClasses(classes);
    ui::RegisterCoreClasses(classes);
    ui::RegisterWidgetClasses(classes);
    ui::RegisterWindowClasses(classes);
    ui::RegisterMainClasses(classes);
    ui::RegisterMainPanelClasses(classes);
    ui::RegisterMainPopupClasses(classes);
    ui::RegisterLiveClasses(classes);
    ui::RegisterStoreClasses(classes);
    ui::RegisterOfferWindowClasses(classes);
    ui::RegisterBattlePassClasses(classes);
    ui::RegisterUpgradeClasses(classes);
    return classes;
}

void CodeLoader::Start() {
    // SavedClasses gives the shared tag table, filled in place during registration; Dispose clears
    // the same table.
    framework::EntityEventSystem::Instance()->AddTypes(GetAssemblyTypes(framework::SavedClasses()));
    StartAsync().Forget();
}

async::Task<> CodeLoader::StartAsync() {
    try {
        // AddRootComponents is handed to Root as a callback, so the scene has its base components
        // before the event below is published on it.
        framework::Root& root = framework::Game::AddSingleton(std::make_unique<framework::Root>(&AddRootComponents));
        co_await framework::EntityEventSystem::Instance()->PublishAsync(*root.Scene(), CodeLoadCompleteEvent{});
    } catch (...) {
        // The stage is set before the rethrow: the launcher polls it to end the run, while the
        // exception itself travels on to the failure hook of the forgotten task.
        StartupProgress::Reach(StartupStage::Failed);
        throw;
    }
}

void CodeLoader::Dispose() {
    framework::SavedClasses().Clear();
}

} // namespace entry
