#pragma once

// The engine-side scripts of the windows that layouts name: the launcher registers them, with the engine's
// services they work on, before any layout is loaded; content-check does the same to read the layouts.

#include "engine/app/Engine.h"

namespace ui {

/// Registers "TextL10NScript" and "LoopVerticalScrollView"; a registry that knows them already is left as it is.
void RegisterScripts(engine::Engine& engine);

} // namespace ui
