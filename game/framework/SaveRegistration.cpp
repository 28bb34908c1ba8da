#include "game/framework/SaveRegistration.h"

#include "game/framework/DBComponent.h"
#include "game/framework/Save.h"
#include "game/framework/SaveEvents.h"
#include "game/framework/SaveIOComponent.h"
#include "game/framework/TimerInvokeType.h"

namespace framework {

void AddSaveClasses(ClassList& classes, SaveTagTable& tags) {
    classes.AddSystem<SaveIOComponentAwakeSystem>();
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
    AddSavedClass<DBComponent>(classes, tags);
    AddSavedClass<DBCollection>(classes, tags);
}

} // namespace framework
