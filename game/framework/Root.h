#pragma once

// The process-wide owner of the root scene and the registry of live entities by instance id, through which
// the per-frame queues and weak handles find entities.

#include <cstdint>
#include <memory>

#include "game/framework/EntityScene.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/Singleton.h"

namespace framework {

class Root final : public Singleton<Root>, public ISingletonAwake {
public:
    using EntityRegistry = OrderedMap<int64_t, Entity*>;

    /// Builds the root scene "RootScene".
    void Awake() override;
    /// Disposes the root scene and with it the whole tree.
    void Dispose() override;

    [[nodiscard]] EntityScene* Scene() const { return scene_.get(); }
    [[nodiscard]] const EntityRegistry& AllEntities() const { return allEntities_; }

    /// Records a live entity under its instance id; a duplicate id fails as a map insert.
    void Add(Entity& entity);
    void Remove(int64_t instanceId);
    /// The live entity with `instanceId`, or null.
    [[nodiscard]] Entity* Get(int64_t instanceId) const;

private:
    EntityRegistry allEntities_;
    std::shared_ptr<EntityScene> scene_;
};

} // namespace framework
