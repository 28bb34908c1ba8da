#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace production {

/// Appends the collection family's classes: lifecycle systems, the item replacement's handler, saved
/// classes, the world's collection book and its feature activation step.
void RegisterIllustratedClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace production
