#pragma once

#include "game/framework/ClassList.h"

namespace entry {

/// Appends the process entry's and the start-up sequence's systems and handlers to the class list, in order.
void RegisterEntryClasses(framework::ClassList& classes);

} // namespace entry
