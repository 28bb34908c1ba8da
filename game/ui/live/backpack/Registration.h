#pragma once

#include "game/framework/ClassList.h"

namespace ui {

/// The backpack's classes: its button's slot on the main window, the backpack window with its cells, the
/// item windows, the gift instruction and the refresh handlers.
void RegisterBackpackClasses(framework::ClassList& classes);

} // namespace ui
