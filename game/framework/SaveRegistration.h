#pragma once

// The save machinery's part of the framework's class list: its lifecycle systems, event handlers, timer
// handler, then its saved classes.

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace framework {

/// Appends the save machinery's systems, handlers, timer handler and saved classes to `classes`, entering the saved
/// classes in `tags`.
void AddSaveClasses(ClassList& classes, SaveTagTable& tags);

} // namespace framework
