#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace economy {

/// Appends the economy's lifecycle systems and saved classes to the class list, in order, entering the
/// saved classes in `tags`.
void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace economy
