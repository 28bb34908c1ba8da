/*
 * Hooks the awake and destroy steps of the window manager, and its windows' destroy step, into the
 * framework.
 */
#include "game/ui/framework/core/Registration.h"

#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {

void RegisterCoreClasses(framework::ClassList& classes) {
    classes.AddSystem<UIComponentAwakeSystem>();
    classes.AddSystem<UIComponentDestroySystem>();
    classes.AddSystem<UIWindowDestroySystem>();
}

} // namespace ui
