#pragma once

// The store and battle-pass windows: one list per family, in the game's order.

#include "game/framework/ClassList.h"

namespace ui {

/// The in-game store: its window, its own fixed widget (the close button), the main screen's store button,
/// the action button's views, and the store's entry points installed for the currency bar and the
/// collection book.
void RegisterStoreClasses(framework::ClassList& classes);

} // namespace ui
