#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace production {

/// Appends the achievement family's classes: lifecycle systems, the sale pot's handler, saved classes, the
/// world's achievement component, its bonus for the income formulas and its feature activation step.
void RegisterAchievementClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace production
