#pragma once

// The producers in the scene. Each Producer of a line carries a ProducerView, locked or not: the station's
// template under the line's "已解锁/生产者", its looks, its world-space cat-ad button, its operators (one
// musical cat each, a People child of the view with a PeopleView) and the star of its level-ups.
//
//   node            active when
//   (the station)   the producer's line is unlocked
//   "未解锁"         the producer is not working (not unlocked, available and acknowledged)
//   "已解锁"         it is working; "操作员位置" holds its cats, "特效位置/升级特效" plays "UpgradeStar"
//   "可用等待中"      its availability countdown runs
//   "3DCanvas/已解锁" it is working; "ES_CatAdBtn" there is the cat-ad button
//
// The station produces while its world is shown: the line starts and stops it, and its music layer (a
// component of the view) plays the clip of its cat count in step with the world's other layers. Operators loaded as the
// producer becomes acknowledged start at once; a reset clears them and loads one cat in its new skin.
//
// Sections: the node table - the entities - the operations - the lifecycle systems.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/producer/Producer.h"
#include "game/production/seat/Sit.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

// -- The node table ---------------------------------------------------------------------------------------

/// What the views bind in a station's template.
inline const std::array<NodePath, 8> kProducerNodes{{
    {"未解锁", nullptr, "node"},
    {"已解锁", nullptr, "node"},
    {"已解锁/操作员位置", nullptr, "node"},
    {"已解锁/特效位置/升级特效", scene::TypeOf<anim::Animator>(), "Animator"},
    {"可用等待中", nullptr, "node"},
    {"3DCanvas", scene::TypeOf<uikit::Canvas>(), "Canvas"},
    {"3DCanvas/已解锁", nullptr, "node"},
    {"3DCanvas/已解锁/ES_CatAdBtn", nullptr, "node"},
}};
inline const NodePath& kProducerLocked = kProducerNodes[0];
inline const NodePath& kProducerUnlocked = kProducerNodes[1];
inline const NodePath& kProducerOperators = kProducerNodes[2];
inline const NodePath& kProducerUpgradeStar = kProducerNodes[3];
inline const NodePath& kProducerAvailableWait = kProducerNodes[4];
inline const NodePath& kProducerCanvas = kProducerNodes[5];
inline constexpr std::string_view kProducerCanvasUnlocked = "已解锁";
inline constexpr std::string_view kProducerCatAdBtn = "已解锁/ES_CatAdBtn";
/// The trigger of the level-up star.
inline constexpr std::string_view kUpgradeStarTrigger = "UpgradeStar";

// -- The entities -------------------------------------------------------------------------------------------

class WrapCanvas;

/// One station, a component of its Producer.
class ProducerView final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    scene::ObjectRef lockedTransform;
    scene::ObjectRef unlockedTransform;
    scene::ObjectRef operatorTransform;
    framework::EntityRef<WrapCanvas> wrapCanvas;
    scene::ObjectRef uiUnlockedTransform;
    scene::ObjectRef availableWaitTransform;
    /// Child: the cat-ad button, or none while this build has no such panel.
    framework::EntityRef<framework::Entity> esCatAdBtn;
    /// Started and not stopped since.
    bool isProduction = false;
    /// The operators, children of the view, in the order they were made.
    std::vector<framework::EntityRef<production::People>> operatorList;
    int32_t upgradeStar = 0;
    scene::Ref<anim::Animator> upgradeStarAnimator;
    /// The view's lifetime: every pending extra rare note waits on it, and the view's destruction ends them.
    async::CancellationToken etCancellationToken1;
};

// -- The operations -----------------------------------------------------------------------------------------

namespace ProducerViewSystem {

[[nodiscard]] production::Producer& GetProducer(const ProducerView& self);
/// Instantiates the station under `parentTransform`, binds it, its cat-ad button and its operators, and
/// shows its look.
async::Task<> Load(ProducerView& self, scene::SceneObject* parentTransform);
/// Shows the look the producer's state calls for.
void Refresh(ProducerView& self);
/// Starts production; stops it, which disposes the notes on the belt unpaid.
void Start(ProducerView& self);
void Stop(ProducerView& self);

} // namespace ProducerViewSystem

namespace ProducerViewProductionProcessSystem {

/// Loads the operators of a working producer that lacks some.
void Load(ProducerView& self);
/// Adds the cats the view lacks; nothing when it has them all.
void ReloadOperator(ProducerView& self);
/// Adds the missing operators, replays every one's appearance, starts their production and dresses them.
void LoadOperator(ProducerView& self);
/// Stops every operator's production and disposes them.
void ClearOperator(ProducerView& self);
/// Every operator in the skin of the producer's reset count.
void SetPeopleSkin(ProducerView& self);
/// Starts every operator of a working producer not already producing.
void StartProduction(ProducerView& self);
void StopProduction(ProducerView& self);
/// Stops, then starts: the belt is emptied and production begins anew.
void Restart(ProducerView& self);
void PlayUpgradeStarParticle(ProducerView& self);
/// A listed producer reaching a listed level gets one extra rare note a little later.
void CheckProduceExtraRareItem(ProducerView& self, int32_t id, int32_t level);
void ProduceExtraRareItem(ProducerView& self);
/// The station's clip for its cat count, or none when it has no clips.
async::Task<std::shared_ptr<const audio::AudioClip>> GetMusicClip(ProducerView& self);
/// Starts the station's clip in step with the reference layer, for a working producer with clips.
void PlayMusicByTime(ProducerView& self);
/// The station's layer follows the music setting.
void SetMusicMute(ProducerView& self);

} // namespace ProducerViewProductionProcessSystem

// -- The lifecycle systems ---------------------------------------------------------------------------------

class ProducerViewAwakeSystem final : public framework::AwakeSystem<ProducerView> {
protected:
    void Awake(ProducerView& self) override;
};

/// Ends the pending extra rare notes and releases the station.
class ProducerViewDestroySystem final : public framework::DestroySystem<ProducerView> {
protected:
    void Destroy(ProducerView& self) override;
};

/// The model's requests of the producer views: a restart after a product replacement, and the end of a
/// speed-up, which the clock does not read.
void InstallProducerViews();

} // namespace presentation
