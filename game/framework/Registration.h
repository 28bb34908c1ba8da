#pragma once

#include "game/framework/ClassList.h"

namespace framework {

/// Appends the framework's own lifecycle systems, handlers and saved classes to the class list, in order.
void RegisterClasses(ClassList& classes);

} // namespace framework
