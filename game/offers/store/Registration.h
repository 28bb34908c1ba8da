#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace offers {

/// Appends the in-game store's classes to the class list, in order; the saved classes enter `tags`.
void RegisterStoreClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace offers
