#pragma once

// The engine-side scripts of the presentation that scenes and templates name: the launcher registers them,
// with the engine's services they work on, before the scene "Game" is loaded.

#include <string_view>

#include "engine/app/Engine.h"

namespace presentation {

/// Adds a script type to the registry unless it knows the name already.
void AddScriptOnce(assets::ComponentRegistry& registry, std::string_view typeName,
                   assets::ComponentRegistry::ComponentFactory factory);

/// Registers "InputControl", "DeviceControl" and "CameraMove"; a registry that knows them already is left
/// as it is.
void RegisterScripts(engine::Engine& engine);

} // namespace presentation
