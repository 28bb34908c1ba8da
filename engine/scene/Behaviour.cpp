#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

namespace scene {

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
