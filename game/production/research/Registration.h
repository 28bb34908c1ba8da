#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace production {

/// Appends the research family's classes: lifecycle systems, the conductor's unlock handler, saved
/// classes, the world's research component, its bonus for the income formulas and its activation step.
void RegisterResearchClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

} // namespace production
