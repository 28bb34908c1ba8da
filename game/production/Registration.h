#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace production {

/// Appends the production model's classes to the class list, family by family in the game's order:
/// worlds, producers and their lines, seats.
void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace production
