#pragma once

// The marker on every object a pool hands out: the key of the pool it belongs to (the asset key for the
// root scene's container, the template's name for a list's own pool) and whether it is parked. A pooled
// object is either out (active, under its user's parent, not parked) or parked (inactive, under its
// pool's root, in exactly one stack).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace presentation {

class ScriptPoolObject final : public scene::ComponentOf<ScriptPoolObject> {
public:
    std::string Key;
    bool IsPooled = false;

    [[nodiscard]] scene::Transform& Trans() const { return Owner().GetTransform(); }

    /// Out of the pool: no longer parked, moved under `parent` (its local values kept, so it sits at the
    /// parent's origin), active.
    void Show(scene::SceneObject& parent) {
        IsPooled = false;
        Owner().SetParent(&parent, false);
        Owner().SetActive(true);
        Trans().SetLocalPosition({});
    }

    /// Parked under `root`: inactive, at the root's origin.
    void Hide(scene::SceneObject& root) {
        IsPooled = true;
        Owner().SetParent(&root, false);
        Owner().SetActive(false);
        Trans().SetLocalPosition({});
    }
};

} // namespace presentation
