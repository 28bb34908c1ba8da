/*
 * Copies an entity's ids into plain numbers, so the component keeps no pointer to the entity.
 */
#include "game/framework/engine/SceneObjectEntityIdComponent.h"

#include "game/framework/EntityScene.h"

namespace framework {

void SceneObjectEntityIdComponent::Set(const Entity* entity) {
    if (!entity) return;
    // Without a domain scene the scene ids stay unchanged.
    if (const EntityScene* scene = EntitySceneHelper::DomainScene(*entity)) {
        EntitySceneId = scene->Id();
        EntitySceneInstanceId = scene->InstanceId();
    }
    EntityId = entity->Id();
    EntityInstanceId = entity->InstanceId();
}

} // namespace framework
