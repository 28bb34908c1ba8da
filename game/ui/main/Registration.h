#pragma once

#include "game/framework/ClassList.h"
#include "game/ui/main/MainHostedWidgets.h"

namespace ui {

/// Appends the main window's classes to the class list and fills its window slot and its own hosted
/// widgets' slots; installs the model's sale collection on the main window.
void RegisterMainClasses(framework::ClassList& classes);

/// The main window's classes and window slot alone, its hosted slots left to the caller.
void RegisterMainWindowClasses(framework::ClassList& classes);

/// The main window's event bindings, in their order.
void RegisterMainBindings(framework::ClassList& classes);

/// The slots of the widgets this module and the shared framework provide: the settings and sale buttons and
/// the world arrows.
void FillOwnHostedWidgets(MainHostedWidgets& hosted);

} // namespace ui
