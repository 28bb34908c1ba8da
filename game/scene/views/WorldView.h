#pragma once

// The worlds in the scene. One WorldComponentView stands for the world list; each World carries a WorldView
// that owns the world's instantiated template, its sound player, its world-space canvas and the two panels
// of the main screen on it (the reset panel and the unlock-first-line panel). The views of what a world
// holds (its lines, its conductor, its seats and its live stage) hang on the model entities they show,
// so they live and die with them.
//
// A world's view is built once: the first world's at game entry, any other at its first show; afterwards
// it is only shown (its instance active) and hidden (inactive). A show that arrives while the build runs
// waits for that build, and a build that fails takes down what it made, so the next show builds afresh.
//
// Sections: the node table - the entities - the operations - the lifecycle systems.

#include <array>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/world/World.h"
#include "game/scene/assets/NodePath.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/effects/WrapCanvas.h"
#include "game/scene/views/ProductionLineView.h"

namespace presentation {

// -- The node table ---------------------------------------------------------------------------------------

/// What the views bind in a world's template.
inline constexpr std::array<NodePath, 5> kWorldNodes{{
    kLineParent,
    {"环境", nullptr, "node"},
    {"3DCanvas", scene::TypeOf<uikit::Canvas>(), "Canvas"},
    {"3DCanvas/ES_WorldResetInfo", nullptr, "node"},
    {"3DCanvas/ES_UnlockFirstChild", nullptr, "node"},
}};
inline constexpr const NodePath& kWorldEnvironment = kWorldNodes[1];
inline constexpr const NodePath& kWorldCanvas = kWorldNodes[2];
// The panels are the canvas's own children.
inline constexpr std::string_view kWorldResetInfoNode = "ES_WorldResetInfo";
inline constexpr std::string_view kUnlockFirstChildNode = "ES_UnlockFirstChild";

// -- The entities -------------------------------------------------------------------------------------------

/// The world list's view, a component of the WorldComponent.
class WorldComponentView final : public framework::Entity {};

/// One world's view, a component of its World.
class WorldView final : public framework::Entity, public framework::IDestroy {
public:
    /// The root of the world's instance; empty until the view is built.
    scene::ObjectRef templateObjTransform;
    /// A component of the view, made with it: the main screen's widgets play their sounds through it.
    framework::EntityRef<AudioPlayerViewComponent> audioPlayerViewComponent;
    /// Child: the instance's world-space canvas "3DCanvas".
    framework::EntityRef<WrapCanvas> wrapCanvas;
    /// Children: the reset panel and the unlock-first-line panel; empty while this build has none.
    framework::EntityRef<framework::Entity> esWorldResetInfo;
    framework::EntityRef<framework::Entity> esUnlockFirstChild;
    bool isLoad = false;

    /// A build runs; the shows that came meanwhile wait for it here.
    bool isBuilding = false;
    std::vector<async::CompletionSource<>> buildWaiters;
};

/// The world's backdrop and what stands around its lines: the instance's node "环境". A component of the
/// WorldView.
class WorldEnvironmentView final : public framework::Entity {
public:
    scene::ObjectRef templateObjTransform;
};

// -- The operations -----------------------------------------------------------------------------------------

namespace WorldComponentViewSystem {

/// Game entry: a view for every world, the first world's built, then the current world shown.
async::Task<> Load(WorldComponentView& self);

} // namespace WorldComponentViewSystem

namespace WorldViewSystem {

/// The world the view shows.
[[nodiscard]] production::World& GetWorld(const WorldView& self);

/// Builds the view: the world's template at the scene's root, then its lines, conductor, seats, environment
/// and panels side by side. Neither activates nor hides the instance. Fails as the first failing part does, after
/// taking down what it made; a build already running is waited for instead.
async::Task<> Load(WorldView& self);
/// Nothing for a locked world; otherwise builds when needed, activates the instance, shows the model's
/// world, refreshes the producers and the camera's framing, and puts the camera at its target at once.
async::Task<> Show(WorldView& self);
/// Deactivates the instance (when built) and hides the model's world.
async::Task<> Hide(WorldView& self);

/// The two panels on the canvas; they complete at once.
async::Task<> LoadResetInfo(WorldView& self);
async::Task<> LoadUnlockFirstChildInfo(WorldView& self);

/// Every producer view of the world, refreshed.
void RefreshProducer(WorldView& self);
/// Every line view of the world, refreshed.
void RefreshProductionLine(WorldView& self);
/// The camera takes its framing from the current world's camera line.
void RefreshCameraMoveRange(WorldView& self);
/// The camera root jumps to its own target, ending any glide of a drag.
void MoveCameraToStartPosition(WorldView& self);
/// The money sound of the world's view (with its haptic pulse), as a purchase or a claim plays it; false,
/// with nothing played, while the world has no view.
bool PlayMoneySound(const production::World* world);

} // namespace WorldViewSystem

namespace WorldEnvironmentViewSystem {

/// Records the node; completes at once.
async::Task<> Load(WorldEnvironmentView& self, scene::SceneObject* templateObjTransform);

} // namespace WorldEnvironmentViewSystem

// -- The lifecycle systems ---------------------------------------------------------------------------------

/// Gives the view its sound player.
class WorldViewAwakeSystem final : public framework::AwakeSystem<WorldView> {
protected:
    void Awake(WorldView& self) override;
};

/// Releases the world's instance.
class WorldViewDestroySystem final : public framework::DestroySystem<WorldView> {
protected:
    void Destroy(WorldView& self) override;
};

} // namespace presentation
