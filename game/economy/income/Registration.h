#pragma once

#include "game/framework/ClassList.h"

namespace economy {

/// Appends the lifecycle systems of the income calculation and the items to the class list, in order.
void RegisterIncomeClasses(framework::ClassList& classes);

} // namespace economy
