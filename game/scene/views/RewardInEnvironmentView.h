#pragma once

// A scene pickup: a reward the offer model placed in a world stands in that world's scenery as its own
// template (which carries its place under the world's root) with a button on the template's world-space
// canvas. The button belongs to the offers' windows, which bind it through the world-space panels; its tap
// disposes this view, so the pickup leaves the scene at once, while the reward itself waits for its window.
//
// Sections: the node table - the entity - the operations - handlers and lifecycle - the model's port.

#include <array>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/scene/assets/NodePath.h"
#include "game/scene/effects/WrapCanvas.h"

namespace presentation {

// -- The node table ---------------------------------------------------------------------------------------

inline constexpr std::array<NodePath, 2> kRewardInEnvironmentNodes{{
    {"3DCanvas", scene::TypeOf<uikit::Canvas>(), "Canvas"},
    {"3DCanvas/ES_RewardInEnvironmentBtn", nullptr, "node"},
}};
inline constexpr const NodePath& kRewardInEnvironmentCanvas = kRewardInEnvironmentNodes[0];
// The button is the canvas's own child.
inline constexpr std::string_view kRewardInEnvironmentBtnNode = "ES_RewardInEnvironmentBtn";

// -- The entity -------------------------------------------------------------------------------------------

/// A component of one RewardInEnvironment.
class RewardInEnvironmentView final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    /// Child: the template's canvas "3DCanvas".
    framework::EntityRef<WrapCanvas> wrapCanvas;
    /// Child: the pickup's button; empty while this build has none.
    framework::EntityRef<framework::Entity> esRewardInEnvironmentBtn;
};

// -- The operations -----------------------------------------------------------------------------------------

namespace RewardInEnvironmentViewSystem {

/// The pickup's template under `parentTransform` (the world template's root), its canvas and its button.
async::Task<> Load(RewardInEnvironmentView& self, scene::SceneObject* parentTransform);
/// Binds the button on the canvas for the pickup; completes at once.
async::Task<> LoadUnlockInfo(RewardInEnvironmentView& self);

} // namespace RewardInEnvironmentViewSystem

// -- Handlers and lifecycle --------------------------------------------------------------------------------

/// A pickup gets its view when its world's template is loaded; otherwise at the world's next show, when the
/// model asks again.
class RewardInEnvironmentSpawnEventView final : public framework::AEvent<offers::RewardInEnvironmentSpawnEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::RewardInEnvironmentSpawnEvent a) override;
};

/// Releases the pickup's instance; the button goes with the view, its parent.
class RewardInEnvironmentViewDestroySystem final : public framework::DestroySystem<RewardInEnvironmentView> {
protected:
    void Destroy(RewardInEnvironmentView& self) override;
};

// -- The model's port --------------------------------------------------------------------------------------

class RewardInEnvironmentViewsOfPickups final : public offers::RewardInEnvironmentViewPort {
public:
    [[nodiscard]] bool HasView(const offers::RewardInEnvironment& reward) const override;
};

} // namespace presentation
