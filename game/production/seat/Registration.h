#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace production {

/// The seat family's lifecycle systems, handlers, timers, saved classes and slots, in order.
void RegisterSeatClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace production
