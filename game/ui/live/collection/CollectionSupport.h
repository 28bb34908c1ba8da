#pragma once

// The collection's widgets show and hide their groups whole.

#include "engine/ui/RectTransform.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"

namespace ui::collection {

/// Shows or hides a group node with everything under it; nothing for a null group.
inline void ShowGroup(uikit::RectTransform* group, bool shown) {
    framework::ScriptBehaviourExtension::SetActiveEx(group ? &group->Owner() : nullptr, shown);
}

} // namespace ui::collection
