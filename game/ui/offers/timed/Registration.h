#pragma once

// The flying gifts' pop-ups, the extension offered at a bonus's end, the main window's countdowns of the
// running bonuses and its two side-bar boosts.

#include "game/framework/ClassList.h"

namespace ui {

void RegisterTimedOfferClasses(framework::ClassList& classes);

} // namespace ui
