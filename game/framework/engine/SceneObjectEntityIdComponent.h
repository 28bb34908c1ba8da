#pragma once

// Records on a scene object which entity it shows: the ids of the entity's domain scene and of the entity.

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/framework/Entity.h"

namespace framework {

class SceneObjectEntityIdComponent final : public scene::ComponentOf<SceneObjectEntityIdComponent> {
public:
    SceneObjectEntityIdComponent() = default;
    SceneObjectEntityIdComponent(const SceneObjectEntityIdComponent&) = default;

    /// Takes the ids of `entity` and of its domain scene; nothing for a null entity.
    void Set(const Entity* entity);

    int64_t EntitySceneId = 0;
    int64_t EntitySceneInstanceId = 0;
    int64_t EntityId = 0;
    int64_t EntityInstanceId = 0;
};

} // namespace framework
