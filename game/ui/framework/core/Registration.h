#pragma once

#include "game/framework/ClassList.h"

namespace ui {

/// Appends the window manager's systems to the class list, in order.
void RegisterCoreClasses(framework::ClassList& classes);

} // namespace ui
