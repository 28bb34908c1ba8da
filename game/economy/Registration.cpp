#include "game/economy/Registration.h"

#include "game/economy/RoleComponent.h"
#include "game/framework/TopLevelComponents.h"

namespace economy {

void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<RoleComponentAwakeSystem>();

    framework::AddSavedClass<RoleComponent>(classes, tags);

    framework::AddTopLevelComponent<RoleComponent>(classes, framework::TopLevelSlot::RoleComponent);
}

} // namespace economy
