#pragma once

// A character's portrait in a pop-up: the skeleton of its row put on the pop-up's skeleton graphic, in one
// skin and its setup pose. It loads on its own; a skeleton the content lacks, or a skin it lacks, fails
// only the load (logged), and the pop-up stays as it is.

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "game/framework/Entity.h"

namespace ui {

/// Loads the skeleton data of `path` for `owner` and shows it on `graphic` in `skin`; nothing once the owner
/// or the graphic is gone. Throws std::runtime_error for a skeleton the content does not have, and
/// std::invalid_argument for a skin it lacks.
async::Task<> LoadPortrait(framework::Entity& owner, anim::SkeletonGraphic* graphic, std::string path,
                           std::string skin);

} // namespace ui
