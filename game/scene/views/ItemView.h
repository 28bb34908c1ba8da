#pragma once

// The notes on the conveyor. Every product an operator finishes is an Item, a child of the operator's
// PeopleView, with its price fixed when it was made; its ItemView is a pooled object that rides the belt by
// playing its animation. At the belt's end a normal note pays its price into the current world's sale pot;
// a rare note pays only when the player taps it on its way (price times the rare-note multiplier, straight
// into the wallet) and otherwise just leaves. Speed and ride length are fixed as the note starts, so a
// boost that begins or ends during the ride does not change it. A note disposed any other way (its
// operator stopped) pays nothing.
//
// Sections: the node table - the entities - the effects port - the operations - the lifecycle systems and
// handlers.

#include <array>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "game/economy/Port.h"
#include "game/economy/income/Item.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/NodePath.h"
#include "game/scene/effects/BeginnerGuideFingerView.h"

namespace presentation {

// -- The node table ---------------------------------------------------------------------------------------

/// What the views bind in a note's template; the animator on its root plays the ride as its first state.
inline const std::array<NodePath, 6> kItemNodes{{
    {"外形/3DCanvas", scene::TypeOf<uikit::Canvas>(), "Canvas"},
    {"外形/3DCanvas/E_ItemBtn", scene::TypeOf<uikit::Button>(), "Button"},
    {"外形/3DCanvas/E_ItemBtn/E_Guide", nullptr, "node"},
    {"外形/音符", nullptr, "node"},
    {"外形/疯狂音符", nullptr, "node"},
    {"", scene::TypeOf<anim::Animator>(), "Animator"},
}};
inline const NodePath& kItemCanvas = kItemNodes[0];
inline const NodePath& kItemButton = kItemNodes[1];
inline const NodePath& kItemGuide = kItemNodes[2];
inline const NodePath& kItemLook = kItemNodes[3];
inline const NodePath& kItemCrazyLook = kItemNodes[4];
inline const NodePath& kItemRide = kItemNodes[5];

// -- The entities -------------------------------------------------------------------------------------------

/// One note's view, a component of its Item.
class ItemView final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    /// The note's canvas, shown only for a rare note, and its tap target.
    scene::ObjectRef wrapCanvas;
    scene::Ref<uikit::Button> rareInfoButton;
    scene::ObjectRef itemTransform;
    scene::ObjectRef crazyTransform;
    scene::ObjectRef guideTransform;
    framework::EntityRef<BeginnerGuideFingerView> beginnerGuideFingerView;
    scene::Ref<anim::Animator> animator;
    /// Cancels the wait for the belt's end.
    async::CancellationToken etCancellationToken1 = async::CancellationToken::None();
};

// -- The effects port ---------------------------------------------------------------------------------------

/// The screen's side of a sale and of a tap: the floating money text, and the coins that fly to the
/// currency bar with the tap's particle. The windows' effects install it; without them a note pays all the
/// same, quietly.
class NoteEffectPort {
public:
    virtual ~NoteEffectPort() = default;
    virtual void MoneyText(double amount, scene::SceneObject& at) = 0;
    virtual void RareNoteTapped(scene::SceneObject& button) = 0;
    /// The world on screen was hidden: its floating texts go with it.
    virtual void WorldHidden() = 0;
};

class NullNoteEffectPort final : public NoteEffectPort {
public:
    void MoneyText(double, scene::SceneObject&) override {}
    void RareNoteTapped(scene::SceneObject&) override {}
    void WorldHidden() override {}
};

using NoteEffects = economy::Port<NoteEffectPort, NullNoteEffectPort>;

// -- The operations -----------------------------------------------------------------------------------------

namespace ItemViewSystem {

/// Fetches the note's object from the pool under `parentTransform`, binds it and starts its ride.
async::Task<> Load(ItemView& self, scene::SceneObject* parentTransform);
/// Sets the ride's speed, the note's look and its finger, and starts the ride.
void Init(ItemView& self);
[[nodiscard]] bool IsRareItem(const ItemView& self);
/// The belt's speed for this note now: base, rare factor, boost.
[[nodiscard]] float GetSpeed(const ItemView& self);
/// The ride's milliseconds: the animator's state length over the speed, scaled by the camera line's factor.
[[nodiscard]] int64_t GetAnimationTime(const ItemView& self);
/// The tap on a rare note: the effects while it stands, then the world collects it. A normal or gone note
/// ignores it.
async::Task<> OnRareInfo(ItemView& self);
void RefreshGuide(ItemView& self);

} // namespace ItemViewSystem

// -- The lifecycle systems and handlers ---------------------------------------------------------------------

/// Ends the ride's wait, stops the note's tweens, drops its finger and parks its object.
class ItemViewDestroySystem final : public framework::DestroySystem<ItemView> {
protected:
    void Destroy(ItemView& self) override;
};

/// While an advertisement plays the engine's time stands still, and with it every clock of the scene.
class TimeScalePauseEventItemRefresh final : public framework::AEvent<framework::TimeScalePauseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, framework::TimeScalePauseEvent a) override;
};

class TimeScaleRestartEventItemViewRefresh final : public framework::AEvent<framework::TimeScaleRestartEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, framework::TimeScaleRestartEvent a) override;
};

/// The note views as the model sees them: whether a rare note is on screen, and its tap.
void InstallNoteViews();

} // namespace presentation
