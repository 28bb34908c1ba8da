#pragma once

#include "game/framework/ClassList.h"
#include "game/ui/main/panels/WorldPanelWidgets.h"

namespace ui {

/// Appends the world panels' classes, fills the slots of the world's two panels (the unlock-first-line and
/// the reset panel) and of the seats' unlock panel, and installs the binder the scene's views place every
/// panel through.
void RegisterMainPanelClasses(framework::ClassList& classes);

/// The slots of the world's two panels and of the seats' unlock panel.
void FillWorldPanels(WorldPanelWidgets& panels);

} // namespace ui
