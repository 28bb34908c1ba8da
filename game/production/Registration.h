#pragma once

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"

namespace production {

/// Appends the production model's classes to the class list, family by family in the game's order:
/// worlds, producers and their lines, seats.
void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

/// The model's part of the game entry's step where the world views load: from here on the economy's income
/// formulas read the scene's worlds.
void InstallWorldIncome();

} // namespace production
