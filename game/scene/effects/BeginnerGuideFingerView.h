#pragma once

// The tutorial's pointing finger: a widget or view that wants to point the player at one of its controls
// adds a finger view as its child while a first-use flag is unset, asks it to instantiate the finger under
// an anchor of its own, and disposes it once the player has done what was asked. Disposing the view
// releases the finger, even one whose instance arrives after the view has gone.

#include <array>
#include <cstdint>
#include <span>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

/// What the code binds in the finger templates: nothing of the screen's finger, the canvas on the root of
/// the world-space one.
inline constexpr std::span<const NodePath> kGuideUINodes{};
inline constexpr std::array<NodePath, 1> kGuideThreeDUINodes{{
    {"", scene::TypeOf<uikit::Canvas>(), "Canvas"},
}};

enum class EBeginnerGuideFingerType : int32_t {
    UI = 0,   // a finger for screen-space widgets ("GuideUI")
    UI3D = 1, // a finger for world-space panels ("GuideThreeDUI"), seen through the main camera
};

class BeginnerGuideFingerView final : public framework::Entity, public framework::IDestroy {
public:
    /// The finger's instance; null until the load completes.
    scene::ObjectRef fingerObject;
};

namespace BeginnerGuideFingerViewSystem {

/// Instantiates the finger of `eBeginnerGuideFingerType` under `parentTransform`; a world-space finger gets
/// a WrapCanvas child of the view around its canvas. Any other kind fails with std::out_of_range naming
/// "eBeginnerGuideFingerType" and the value.
async::Task<> Load(BeginnerGuideFingerView& self, EBeginnerGuideFingerType eBeginnerGuideFingerType,
                   scene::SceneObject* parentTransform);

/// A holder's refresh of one of its fingers (one field per finger it can show): while `show` holds and the
/// field has no finger, a finger view is added to `holder` and loads a UI finger under `anchor` without
/// waiting; once `show` is false the field's finger view is disposed. A holder therefore never has two.
void RefreshGuide(framework::Entity& holder, framework::EntityRef<BeginnerGuideFingerView>& finger, bool show,
                  scene::SceneObject* anchor);

} // namespace BeginnerGuideFingerViewSystem

/// Releases the finger's instance.
class BeginnerGuideFingerViewDestroySystem final : public framework::DestroySystem<BeginnerGuideFingerView> {
protected:
    void Destroy(BeginnerGuideFingerView& self) override;
};

} // namespace presentation
