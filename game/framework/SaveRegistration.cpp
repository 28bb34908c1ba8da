#include "game/framework/SaveRegistration.h"

#include "game/framework/DBComponent.h"
#include "game/framework/Save.h"
#include "game/framework/SaveIOComponent.h"

namespace framework {

void AddSaveClasses(ClassList& classes, SaveTagTable& tags) {
    classes.AddSystem<SaveIOComponentAwakeSystem>();
    classes.AddSystem<SaveComponentAwakeSystem>();
    classes.AddSystem<SaveComponentDestroySystem>();
    classes.AddSystem<SaveAwakeSystem>();
    classes.AddSystem<DBCollectionAwakeSystem>();
    classes.AddSystem<DBCollectionDeserializeSystem>();
    classes.AddSystem<DBComponentDeserializeSystem>();

    AddSavedClass<Save>(classes, tags);
    AddSavedClass<DBComponent>(classes, tags);
    AddSavedClass<DBCollection>(classes, tags);
}

}  // namespace framework
