#pragma once

// The root scene's door to the global script: the model and the views reach the values the scene sets
// (short name, language, layer roots, content) through GlobalComponent::Instance->Global.

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/entry/Global.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"

namespace entry {

class GlobalComponent final : public framework::Entity {
public:
    /// The one GlobalComponent, set by its awake system.
    static inline framework::EntityRef<GlobalComponent> Instance;

    /// The script on the scene object "/Global".
    scene::Ref<entry::Global> Global;

    /// The global object's transform, or null once it is gone.
    [[nodiscard]] scene::Transform* Trans() const {
        const entry::Global* global = Global.Get();
        return global ? &global->SelfTransform() : nullptr;
    }
};

/// Finds the scene object "/Global" and its script; fails when the running scene has neither.
class GlobalComponentAwakeSystem final : public framework::AwakeSystem<GlobalComponent> {
protected:
    void Awake(GlobalComponent& self) override;
};

} // namespace entry
