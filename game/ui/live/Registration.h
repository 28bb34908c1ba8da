#pragma once

// The live-stream and backpack windows: one list per family, in the game's order.

#include "game/framework/ClassList.h"

namespace ui {

void RegisterLiveClasses(framework::ClassList& classes);

/// The live panel, the gift bubbles, the top-gifter panel, the Number One button with its windows and the
/// high gift window.
void RegisterLiveStreamClasses(framework::ClassList& classes);

/// The like panel and the tap combo on the main window, and the like rewards window.
void RegisterLiveLikeClasses(framework::ClassList& classes);

/// The live stream's, its gifts' and its likes' instruction windows and the tips that open them.
void RegisterLiveInstructionClasses(framework::ClassList& classes);

/// The main window's bindings that drive the live stream's widgets; after the main window's own, so that the
/// backpack button hears of a sent gift before its bubble is made.
void RegisterLiveStreamBindings(framework::ClassList& classes);

/// The auto-like machine's picture and button on the main window and its level-up window.
void RegisterAutoLikeMachineClasses(framework::ClassList& classes);

} // namespace ui
