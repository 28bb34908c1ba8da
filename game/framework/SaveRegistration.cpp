/*
 * Enters the save machinery's classes in the class list, and its saved classes in the tag table
 * too. Registration starts nothing: its last line only places a step in the enter-game slots, and
 * the save timer starts when that step runs and finds the SaveIOComponent on the scene it is
 * given.
 */
#include "game/framework/SaveRegistration.h"

#include <stdexcept>

#include "game/framework/DBComponent.h"
#include "game/framework/Save.h"
#include "game/framework/SaveEvents.h"
#include "game/framework/SaveIOComponent.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"

namespace framework {
namespace {

async::Task<> StartSaveTimer(EntityScene& scene) {
    auto* io = scene.GetComponent<SaveIOComponent>();
    if (!io) throw std::logic_error("the root scene has no SaveIOComponent");
    SaveIOComponentSystem::StartSaveTimer(*io);
    // Nothing is awaited; the co_return makes this a coroutine, so the function can return the
    // Task type while its work stays synchronous.
    co_return;
}

} // namespace

void AddSaveClasses(ClassList& classes, SaveTagTable& tags) {
    classes.AddSystem<SaveIOComponentAwakeSystem>();
    classes.AddSystem<SaveIOComponentUpdateSystem>();
    classes.AddSystem<SaveComponentAwakeSystem>();
    classes.AddSystem<SaveComponentDestroySystem>();
    classes.AddSystem<SaveAwakeSystem>();
    classes.AddSystem<DBCollectionAwakeSystem>();
    classes.AddSystem<DBCollectionDeserializeSystem>();
    classes.AddSystem<DBComponentDeserializeSystem>();

    classes.AddEvent<AppFocusEventSave>();
    classes.AddEvent<AppPauseEventSave>();

    classes.AddInvoke<SaveFileTimer>(TimerInvokeType::SaveFile);

    AddSavedClass<Save>(classes, tags);
    // DBCollection is named as a saved child here and so is entered as a saved class itself on the
    // next line.
    AddSavedClass<DBComponent>(classes, tags, SavedComponents<>{}, SavedChildren<DBCollection>{});
    AddSavedClass<DBCollection>(classes, tags);

    AddTopLevelComponent<DBComponent>(classes, tags, TopLevelSlot::DBComponent);
    classes.Slots<EnterGameSteps>().Fill(EnterGameStep::StartSaveTimer, &StartSaveTimer);
}

} // namespace framework
