#pragma once

// The ad-removal window, its hide handlers and the main screen's no-ads button; the store registers its own
// instances of the offers.

#include "game/framework/ClassList.h"

namespace ui {

void RegisterAdRemoveClasses(framework::ClassList& classes);

} // namespace ui
