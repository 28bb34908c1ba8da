#pragma once

// The configuration subsystem's classes, in order, for the code loader's class list.

#include "game/framework/ClassList.h"

namespace config {

void RegisterConfigClasses(framework::ClassList& classes);

} // namespace config
