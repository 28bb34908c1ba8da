#pragma once

// Showing and hiding scene objects without redundant state changes: the views and windows use these for
// every child they switch, so the engine's enable and disable hooks fire only on real changes.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace framework::ScriptBehaviourExtension {

/// Sets the object's own active flag when the object is alive and the flag differs; otherwise nothing.
void SetActiveEx(scene::ObjectRef obj, bool active);

/// The same for the object of a component or script.
void SetActive(scene::Ref<scene::Component> component, bool active);

} // namespace framework::ScriptBehaviourExtension
