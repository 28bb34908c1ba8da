#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace offers {

/// Appends the classes of every offer family to the class list, family by family in the game's order; the
/// saved classes enter `tags`.
void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace offers
