#pragma once

#include "game/framework/ClassList.h"

namespace ui {

/// The collection's classes: its button's slot on the main window, the collection window with its cards and
/// stars, its refresh handlers, the new gift window with its cells and handler, and the new-gift tip's slot.
void RegisterCollectionClasses(framework::ClassList& classes);

} // namespace ui
