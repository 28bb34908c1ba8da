#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

namespace scene {

Behaviour::~Behaviour() {
    // Teardown unlists every behaviour before freeing it; this only catches one that a hook attached to
    // an object already being torn down, so that no list keeps a dangling entry.
    if (HasOwner()) Owner().GetScene().UnlistEverywhere(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!HasOwner() || !Owner().ActiveInHierarchy()) return;
    Scene& scene = Owner().GetScene();
    if (enabled) {
        scene.Activate(*this);
    } else {
        scene.Deactivate(*this);
    }
}

} // namespace scene
