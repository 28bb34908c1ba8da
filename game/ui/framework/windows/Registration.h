#pragma once

#include "game/framework/ClassList.h"

namespace ui {

/// Appends the generic windows' systems to the class list, in order, and fills their window slots.
void RegisterWindowClasses(framework::ClassList& classes);

} // namespace ui
