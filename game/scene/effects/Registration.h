#pragma once

#include "game/framework/ClassList.h"

namespace presentation {

/// Appends the shared effects' systems to the class list, in order.
void RegisterEffectsClasses(framework::ClassList& classes);

} // namespace presentation
