#pragma once

#include "game/framework/ClassList.h"

namespace ui {

/// Research and achievements: their buttons' slots on the main window, the reminder's timer and its restart
/// from the research guide, both windows and the research window's refresh handlers.
void RegisterResearchClasses(framework::ClassList& classes);

} // namespace ui
