#pragma once

#include "game/framework/ClassList.h"

namespace presentation {

/// Appends the device side's systems to the class list, in order.
void RegisterDeviceClasses(framework::ClassList& classes);

} // namespace presentation
