#pragma once

// The flying gift: a flying-object kind the offer model drew flies as a present across the pop-up layer of
// the screen. It enters from below the lower left corner, hops between six points in two columns (each hop
// crosses to the other column, pausing after it), shows the tutorial finger until the player has tapped a
// flying object once, and opens the gift window on a tap. Untapped, it gathers at the centre after
// TbCommonConfig.FlyingObjectTotalTime seconds of the engine's game time, leaves below a lower corner and
// only then hands its kind back to the model's pool.
//
// Sections: the node table - the entity - the operations - the lifecycle systems - the model's port.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/offers/timed/FlyingObjectPorts.h"
#include "game/scene/assets/NodePath.h"
#include "game/scene/effects/BeginnerGuideFingerView.h"

namespace presentation {

// -- The node table ---------------------------------------------------------------------------------------

/// What the view uses in a gift's template: its button and the place of the tutorial finger.
inline constexpr std::array<NodePath, 2> kFlyingObjectNodes{{
    {"Gift/Button", scene::TypeOf<uikit::Button>(), "Button"},
    {"Gift/Button/E_Guide", nullptr, "node"},
}};
inline constexpr const NodePath& kFlyingObjectGuide = kFlyingObjectNodes[1];

// -- The entity -------------------------------------------------------------------------------------------

/// A component of one FlyingObject; positions are local positions under the pop-up layer's root.
class FlyingObjectView final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    scene::ObjectRef guideTransform;
    framework::EntityRef<BeginnerGuideFingerView> beginnerGuideFingerView;
    float animTime = 4;             // seconds of one hop
    float waitTime = 3;             // seconds of each pause; its whole seconds count
    float rewardDisappearTime = 15; // seconds in the air before an untapped gift leaves
    scene::Vec3 spawnPos{0.8f, -25, 12};
    scene::Vec3 repeatPos{0.8f, -25, 12};
    scene::Vec3 endPos{0, 0, 12};
    tween::Tween moveTw;
    tween::Tween repeatTw;
    float startTime = 0; // the engine's game time when the flight began
    bool isRecycle = true;
    int32_t dir = 1;
    int32_t randomIndex = 99;
    std::vector<scene::Vec3> posList;
};

// -- The operations -----------------------------------------------------------------------------------------

namespace FlyingObjectViewSystem {

/// The gift of `path` under the pop-up layer, its times and its button, then its points and its entry.
async::Task<> Load(FlyingObjectView& self, std::string path);
/// The six hop points and the entry point from the screen's size, then Appear. A screen that cannot be
/// mapped onto the normal layer sends the kind back to the pool and ends the view.
void SetPoints(FlyingObjectView& self);
void Appear(FlyingObjectView& self);
/// The flight begins: an entry of 2 s to a first point, then the hops.
void Reset(FlyingObjectView& self);
/// The next hop target, always in the other column.
void RandomPos(FlyingObjectView& self);
void RepeatMove(FlyingObjectView& self);
/// `number` points from `startVec` to `endVec` with a small zigzag.
[[nodiscard]] std::vector<scene::Vec3> GetMovePath(FlyingObjectView& self, scene::Vec3 startVec, scene::Vec3 endVec,
                                                   int32_t number);
[[nodiscard]] float GetRandomLength(FlyingObjectView& self, int32_t i);
void OnFlyButton(FlyingObjectView& self);
void RefreshGuide(FlyingObjectView& self);
void RecycleMove(FlyingObjectView& self);
void Hide(FlyingObjectView& self);
void StopAnim(FlyingObjectView& self);
/// Whole milliseconds of the pause: only the whole seconds of waitTime count.
[[nodiscard]] double PauseMs(const FlyingObjectView& self);

} // namespace FlyingObjectViewSystem

// -- The lifecycle systems ---------------------------------------------------------------------------------

/// The timeout, counted on the engine's game time from the flight's start.
class FlyingObjectViewUpdateSystem final : public framework::UpdateSystem<FlyingObjectView> {
protected:
    void Update(FlyingObjectView& self) override;
};

/// Releases the gift's instance.
class FlyingObjectViewDestroySystem final : public framework::DestroySystem<FlyingObjectView> {
protected:
    void Destroy(FlyingObjectView& self) override;
};

// -- The model's port --------------------------------------------------------------------------------------

/// The offer model's flights become flying gifts.
class FlyingObjectViewsOfKinds final : public offers::FlyingObjectViewPort {
public:
    void Load(offers::FlyingObject& bonus, std::string_view prefabPath) override;
    [[nodiscard]] bool HasView(const offers::FlyingObject& bonus) const override;
};

} // namespace presentation
