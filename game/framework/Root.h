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
    /// Adds the root scene's first components; the game's entry supplies it, as it knows their classes.
    using SceneSetup = void (*)(EntityScene& scene);

    explicit Root(SceneSetup setup = nullptr) : setup_(setup) {}

    /// Builds the root scene "RootScene", then adds its first components.
    void Awake() override;
    /// Saves at once when the scene has a SaveIOComponent, then disposes the root scene and with it the
    /// whole tree.
    void Dispose() override;

    [[nodiscard]] EntityScene* Scene() const { return scene_.get(); }
    [[nodiscard]] const EntityRegistry& AllEntities() const { return allEntities_; }

    /// Records a live entity under its instance id; a duplicate id fails as a map insert.
    void Add(Entity& entity);
    void Remove(int64_t instanceId);
    /// The live entity with `instanceId`, or null.
    [[nodiscard]] Entity* Get(int64_t instanceId) const;

private:
    SceneSetup setup_;
    EntityRegistry allEntities_;
    std::shared_ptr<EntityScene> scene_;
};

} // namespace framework
