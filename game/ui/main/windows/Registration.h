#pragma once

#include "game/framework/ClassList.h"

namespace ui {

/// Appends the main screen's pop-ups (the world unlock window, the new-producer and conductor pop-ups, the
/// producer reset, get-stars and offline revenue windows), their window slots, the first producer's
/// presentation and the queue of pop-ups that present one entity at a time.
void RegisterMainPopupClasses(framework::ClassList& classes);

} // namespace ui
