#pragma once

// The shared world-space canvas of the root scene: the template "3DCanvas", instantiated once at start-up
// and seen through the main camera; the windows' world-space effects are placed on it.

#include <array>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

/// What the code binds in the template: the canvas on its root.
inline constexpr std::array<presentation::NodePath, 1> kThreeDCanvasNodes{{
    {"", scene::TypeOf<uikit::Canvas>(), "Canvas"},
}};

class CanvasViewComponent final : public framework::Entity, public framework::IDestroy {
public:
    scene::Ref<uikit::Canvas> threeDCanvas;
    scene::ObjectRef threeDCanvasTrans;
};

namespace CanvasViewComponentSystem {

/// Instantiates the canvas with no parent and sets its camera to the CameraViewComponent's main camera;
/// fails when the template has no canvas on its root.
async::Task<> Load(CanvasViewComponent& self);

} // namespace CanvasViewComponentSystem

/// Releases the canvas instance.
class CanvasViewComponentDestroySystem final : public framework::DestroySystem<CanvasViewComponent> {
protected:
    void Destroy(CanvasViewComponent& self) override;
};

/// The particle service: a request shows the pooled effect of its key under the given parent while its
/// animations play, and completes at once without waiting for it.
class ParticleViewComponent final : public framework::Entity {};

namespace ParticleViewComponentSystem {

/// How long a played effect stays out of the pool, in scaled game time.
inline constexpr double kParticleMs = 600;

/// Nothing without a parent or without the scene's pool; a parent gone before the effect is fetched sends
/// it straight back.
async::Task<> PlayAsync(ParticleViewComponent& self, std::string_view particlePath, scene::SceneObject* parent);

} // namespace ParticleViewComponentSystem
} // namespace presentation
