#pragma once

// The lucky turntable's list: its window and sectors, the main window's turntable button and reminder, the
// reminder's timer and the spin guide's restart of it.

#include "game/framework/ClassList.h"

namespace ui {

void RegisterLuckyTurntableClasses(framework::ClassList& classes);

} // namespace ui
