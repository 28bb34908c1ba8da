/*
 * Registers the config subsystem's awake system with the caller's class list.
 */
#include "game/config/Registration.h"

#include "game/config/TableConfigComponent.h"

namespace config {

void RegisterConfigClasses(framework::ClassList& classes) {
    classes.AddSystem<TableConfigComponentAwakeSystem>();
}

} // namespace config
