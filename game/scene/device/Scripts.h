#pragma once

// The engine-side scripts of the presentation that scenes name: the launcher registers them, with the
// engine's services they work on, before the scene "Game" is loaded.

#include "engine/app/Engine.h"

namespace presentation {

/// Registers "InputControl" and "DeviceControl"; a registry that knows them already is left as it is.
void RegisterScripts(engine::Engine& engine);

} // namespace presentation
