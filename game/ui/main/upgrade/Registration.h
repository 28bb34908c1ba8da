#pragma once

#include "game/framework/ClassList.h"

namespace ui {

/// Appends the upgrade window (its rows, its per-frame countdowns and its refresh bindings), its window
/// slot, and the upgrade and new-line buttons in the main window's slots.
void RegisterUpgradeClasses(framework::ClassList& classes);

} // namespace ui
