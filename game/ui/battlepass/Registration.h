#pragma once

// The battle-pass windows: one list per family, in the game's order.

#include "game/framework/ClassList.h"

namespace ui {

/// The battle-pass window, its nodes, cells and task rows, its refresh handlers and the main screen's
/// battle-pass button.
void RegisterBattlePassClasses(framework::ClassList& classes);

} // namespace ui
