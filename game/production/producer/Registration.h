#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace production {

/// The producer family's (producers and their lines) lifecycle systems, handlers, timers, saved classes
/// and slots, in order.
void RegisterProducerClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace production
