#pragma once

// The effect scripts that object templates name: the launcher registers them, with the engine's frame time
// they count by, beside the device scripts.

#include "engine/app/Engine.h"

namespace presentation {

/// Registers "ShowIncomeText", "SpriteGhost" and "SpriteGhostTail"; a registry that knows them already is
/// left as it is.
void RegisterEffectScripts(engine::Engine& engine);

} // namespace presentation
