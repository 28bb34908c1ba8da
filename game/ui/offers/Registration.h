#pragma once

// The ads and offers windows: one list per family, in the game's order.

#include "game/framework/ClassList.h"

namespace ui {

void RegisterOfferWindowClasses(framework::ClassList& classes);

} // namespace ui
