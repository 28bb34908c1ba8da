#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace production {

/// The live stream family's lifecycle systems, handlers, timers, saved classes and slots, in order.
void RegisterLiveClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace production
