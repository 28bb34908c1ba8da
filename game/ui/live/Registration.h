#pragma once

// The live-stream and backpack windows: one list per family, in the game's order.

#include "game/framework/ClassList.h"

namespace ui {

void RegisterLiveClasses(framework::ClassList& classes);

/// The live panel, the gift bubbles, the top-gifter panel, the Number One button with its windows and the
/// high gift window.
void RegisterLiveStreamClasses(framework::ClassList& classes);

/// The auto-like machine's picture and button on the main window and its level-up window.
void RegisterAutoLikeMachineClasses(framework::ClassList& classes);

} // namespace ui
