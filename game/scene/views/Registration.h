#pragma once

#include "engine/async/Task.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntityScene.h"

namespace presentation {

/// Appends the scene views' systems and handlers to the class list, family by family: worlds, lines.
void RegisterViewClasses(framework::ClassList& classes);

/// The game entry's step where the world views load: the model's part first (the economy's income
/// formulas read the scene's worlds from here on), then the world list's view, whose load builds the first
/// world and shows the current one.
async::Task<> LoadWorldViews(framework::EntityScene& rootScene);

} // namespace presentation
