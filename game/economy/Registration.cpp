#include "game/economy/Registration.h"

#include "game/economy/RoleComponent.h"

namespace economy {

void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<RoleComponentAwakeSystem>();

    framework::AddSavedClass<RoleComponent>(classes, tags);
}

} // namespace economy
