#pragma once

// The pay-out windows: the savings banks' buttons and windows, the side-bar information entries and their
// window, and the scene rewards' buttons and window.

#include "game/framework/ClassList.h"

namespace ui {

void RegisterPayoutClasses(framework::ClassList& classes);

} // namespace ui
