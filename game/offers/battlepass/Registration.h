#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace offers {

/// Appends the battle pass's classes to the class list, in order; the saved classes enter `tags`.
void RegisterBattlePassClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace offers
