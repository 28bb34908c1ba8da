#pragma once

#include "game/framework/ClassList.h"

namespace ui {

/// Appends the shared widgets' systems to the class list, in order.
void RegisterWidgetClasses(framework::ClassList& classes);

} // namespace ui
