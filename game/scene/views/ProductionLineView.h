#pragma once

// The production lines of a world in the scene. The ProductionLineComponentView finds the node of the
// world's instance that holds every line ("生产线"); each ProductionLine carries a ProductionLineView that
// instantiates the line's template there and shows one of its looks:
//
//   node          active when
//   "未解锁"       the line is not usable (usable: unlocked, available and acknowledged)
//   "已解锁"       the line is usable; its child "生产者" holds the producers
//   "可用等待中"    the line's availability countdown runs
//
// A line changes its look only through Refresh: at the end of its build, when the world's next line to
// unlock is refreshed, and from the handlers of the line's events.
//
// Sections: the node table - the entities - the operations - the lifecycle systems.

#include <array>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/production/producer/ProductionLine.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

// -- The node table ---------------------------------------------------------------------------------------

/// What the views bind in a line's template.
inline constexpr std::array<NodePath, 4> kLineNodes{{
    {"未解锁", nullptr, "node"},
    {"可用等待中", nullptr, "node"},
    {"已解锁", nullptr, "node"},
    {"已解锁/生产者", nullptr, "node"},
}};
inline constexpr const NodePath& kLineLocked = kLineNodes[0];
inline constexpr const NodePath& kLineAvailableWait = kLineNodes[1];
inline constexpr const NodePath& kLineUnlocked = kLineNodes[2];
inline constexpr const NodePath& kLineProducers = kLineNodes[3];
/// Where a world's template holds its lines.
inline constexpr NodePath kLineParent{"生产线", nullptr, "node"};

// -- The entities -------------------------------------------------------------------------------------------

/// The lines of a world, a component of its ProductionLineComponent.
class ProductionLineComponentView final : public framework::Entity, public framework::IDestroy {
public:
    /// The world instance's node "生产线", the parent of every line's instance.
    scene::ObjectRef templateObjTransform;
};

/// One line, a component of its ProductionLine.
class ProductionLineView final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    scene::ObjectRef lockedTransform;
    scene::ObjectRef unlockedTransform;
    scene::ObjectRef availableWaitTransform;
};

// -- The operations -----------------------------------------------------------------------------------------

namespace ProductionLineComponentViewSystem {

/// Builds a view for every line of the world under the node "生产线" of `parentTransform` (the world's
/// instance), the lines side by side, then refreshes the next line to unlock.
async::Task<> Load(ProductionLineComponentView& self, scene::SceneObject* parentTransform);
/// Starts, or stops, the production of every line of the world.
void Start(ProductionLineComponentView& self);
void Stop(ProductionLineComponentView& self);
/// Refreshes the view of the world's next line to unlock, when there is one.
void RefreshNextUnlockChild(ProductionLineComponentView& self);

} // namespace ProductionLineComponentViewSystem

namespace ProductionLineViewSystem {

/// The line the view shows.
[[nodiscard]] production::ProductionLine& GetLine(const ProductionLineView& self);

/// Instantiates the line's template under `parentTransform` (the node "生产线"), binds its looks, builds its
/// producers and shows its look.
async::Task<> Load(ProductionLineView& self, scene::SceneObject* parentTransform);
/// Builds the views of the line's producers under "已解锁/生产者".
async::Task<> LoadChildren(ProductionLineView& self);
/// Shows the look the line's state calls for.
void Refresh(ProductionLineView& self);
/// Refreshes the view of the line's next producer to unlock, when there is one.
void RefreshNextUnlockChild(ProductionLineView& self);
/// Starts, or stops, the production of the line's unlocked producers, in the order they were unlocked.
void Start(ProductionLineView& self);
void Stop(ProductionLineView& self);

} // namespace ProductionLineViewSystem

// -- The lifecycle systems ---------------------------------------------------------------------------------

/// The lines' views go with the view of their list, which a failed build of the world takes down.
class ProductionLineComponentViewDestroySystem final : public framework::DestroySystem<ProductionLineComponentView> {
protected:
    void Destroy(ProductionLineComponentView& self) override;
};

/// Releases the line's instance.
class ProductionLineViewDestroySystem final : public framework::DestroySystem<ProductionLineView> {
protected:
    void Destroy(ProductionLineView& self) override;
};

} // namespace presentation
