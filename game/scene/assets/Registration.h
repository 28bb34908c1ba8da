#pragma once

#include "game/framework/ClassList.h"

namespace presentation {

/// Appends the asset road's systems to the class list, in order.
void RegisterAssetClasses(framework::ClassList& classes);

} // namespace presentation
