#pragma once

#include "game/framework/ClassList.h"

namespace framework {

/// Appends the process entry's and the start-up sequence's systems and handlers to the class list, in order.
void RegisterEntryClasses(ClassList& classes);

} // namespace framework
