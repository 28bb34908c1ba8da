#pragma once

// The musical cats in the scene. Each People (an operator of a producer, or the conductor) carries a
// PeopleView: its figure instantiated from the cat's row, a skeleton that plays the cat's animations in the
// skin of its producer's resets, and, for an operator, the production clock that drives the economy. Every
// operator makes one product after another; a product's time is the producer's time per product, taken
// once as the product begins (0.6 s until the first product of the game is finished), and it advances by
// the engine's scaled frame time, so it stands still while an advertisement plays; the time past a finish
// counts for the next product. A finished product becomes a note (an Item, a child of the view) that rides
// the conveyor in its ItemView.
//
// Sections: the node table - the entities - the operations - the lifecycle systems - UpdatePeopleZ.

#include <array>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/economy/income/Item.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/producer/Producer.h"
#include "game/production/seat/Sit.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

// -- The node table ---------------------------------------------------------------------------------------

/// What the views bind in a cat's template.
inline const std::array<NodePath, 3> kPeopleNodes{{
    {"3DCanvas", scene::TypeOf<uikit::Canvas>(), "Canvas"},
    {"Root", nullptr, "node"},
    {"Root/音符点", nullptr, "node"},
}};
inline const NodePath& kPeopleCanvas = kPeopleNodes[0];
inline const NodePath& kPeopleRoot = kPeopleNodes[1];
inline const NodePath& kPeopleNotePoint = kPeopleNodes[2];

// -- The entities -------------------------------------------------------------------------------------------

class WrapCanvas;

/// One cat's view, a component of its People.
class PeopleView final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    framework::EntityRef<WrapCanvas> wrapCanvas;
    /// Cancels the pending switch from the appear animation to the perform animation.
    async::CancellationToken etCancellationToken2 = async::CancellationToken::None();
    /// A product is in the making.
    bool isProduction = false;
    /// Seconds of game time spent on the current product, and the seconds it takes.
    float productionTime = 0;
    float needProductionTime = 0;
    /// Where the notes this cat makes appear.
    scene::ObjectRef itemIniTransform;
    /// The notes this cat has on the conveyor; sold and tapped ones leave it as the next note is made.
    std::vector<framework::EntityRef<economy::Item>> itemList;
};

// -- The operations -----------------------------------------------------------------------------------------

namespace PeopleViewSystem {

/// Instantiates the cat's figure under `parentTransform` and binds its canvas, note point and skeleton.
async::Task<> Load(PeopleView& self, scene::SceneObject* parentTransform);
/// Plays the appear animation, then, a second of scaled game time later, the perform animation in a loop.
void ReloadAnim(PeopleView& self);
/// Shows the skin in its setup pose.
void SetSkin(PeopleView& self, std::string_view skin);
void PlayAnim(PeopleView& self, std::string_view animName, bool loop);

} // namespace PeopleViewSystem

namespace PeopleViewProductionProcessSystem {

/// The producer whose view owns this operator.
[[nodiscard]] production::Producer* GetProducer(const PeopleView& self);
/// Begins a product unless one is in the making.
void StartProduction(PeopleView& self);
/// Begins one product: its time is taken now, once.
void ProcessOnce(PeopleView& self);
/// Finishes the product and begins the next.
void CheckProcess(PeopleView& self);
/// The finished product becomes a note on the conveyor.
void Finish(PeopleView& self);
/// Disposes every note this operator has on the conveyor, unpaid, and drops the product in the making.
void StopProduction(PeopleView& self);
/// One rare note outside the clock, whatever the world's count of rare notes.
void ProduceExtraRareItem(PeopleView& self);
/// The clock's step of one frame: every product the frame's time finishes, up to a few.
void Update(PeopleView& self, float deltaTime);

} // namespace PeopleViewProductionProcessSystem

// -- The lifecycle systems ---------------------------------------------------------------------------------

/// The clock of every operator, once a frame.
class PeopleViewUpdateSystem final : public framework::UpdateSystem<PeopleView> {
protected:
    void Update(PeopleView& self) override;
};

/// Cancels the pending animation switch and releases the figure.
class PeopleViewDestroySystem final : public framework::DestroySystem<PeopleView> {
protected:
    void Destroy(PeopleView& self) override;
};

// -- UpdatePeopleZ ------------------------------------------------------------------------------------------

/// A scene script for figures that walk: each frame its depth follows its height, so that a lower figure
/// stands nearer the camera.
class UpdatePeopleZ final : public scene::ComponentOf<UpdatePeopleZ, scene::Behaviour> {
public:
    static constexpr std::string_view kTypeName = "UpdatePeopleZ";
    void OnUpdate() override;
};

} // namespace presentation
