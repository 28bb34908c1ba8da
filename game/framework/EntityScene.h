#pragma once

// A scene: an entity that is its own domain. The game runs in one, "RootScene", which Root owns.

#include <cstdint>
#include <memory>
#include <string>

#include "game/framework/Entity.h"

namespace framework {

class EntityScene final : public Entity {
public:
    EntityScene() = default;

    [[nodiscard]] const std::string& SceneName() const { return sceneName_; }

private:
    friend class EntitySceneFactory;
    std::string sceneName_;
};

class EntitySceneFactory {
public:
    /// A scene with a new instance id, used as its Id too. With no parent the scene is its own parent;
    /// otherwise it enters the parent's child map (not its saved set).
    static std::shared_ptr<EntityScene> CreateScene(std::string sceneName, Entity* parent);
    static std::shared_ptr<EntityScene> CreateScene(int64_t id, int64_t instanceId, std::string sceneName,
                                                    Entity* parent);
};

namespace EntitySceneHelper {

/// The scene `entity` belongs to, or null when it has none.
[[nodiscard]] inline EntityScene* DomainScene(const Entity& entity) {
    return entity.Domain();
}

} // namespace EntitySceneHelper
} // namespace framework
