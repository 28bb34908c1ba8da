#pragma once

#include "engine/async/Task.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"

namespace production {

/// Appends the production model's classes to the class list, family by family in the game's order:
/// worlds, producers and their lines, seats.
void RegisterClasses(framework::ClassList& classes, framework::SaveTagTable& tags);

/// The game entry's step where the world views load: from here on the economy's income formulas read the
/// scene's worlds, and the current world is shown. Until the scene's views take this step over it shows
/// the world without them.
async::Task<> EnterWorlds(framework::EntityScene& rootScene);

} // namespace production
