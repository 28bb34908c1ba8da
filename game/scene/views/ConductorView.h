#pragma once

// A world's conductor in the scene: its template beside the lines (under "生产线"), a music layer that plays
// in time with the producers' layers while the conductor is unlocked, the conductor cat placed at
// "已解锁/操作员位置" once it is unlocked (in the skin the model names: normal, during the senior-conductor
// ad, once the store's special line is granted), and the star of its level-ups. The view never switches
// "未解锁" and "已解锁": their visibility is what the template gives them.
//
// Sections: the node table - the entity - the operations - the lifecycle systems.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Handle.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/seat/Sit.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

/// What the view binds in a conductor's template.
inline const std::array<NodePath, 4> kConductorNodes{{
    {"未解锁", nullptr, "node"},
    {"已解锁", nullptr, "node"},
    {"已解锁/操作员位置", nullptr, "node"},
    {"已解锁/特效位置/升级特效", scene::TypeOf<anim::Animator>(), "Animator"},
}};
inline const NodePath& kConductorLocked = kConductorNodes[0];
inline const NodePath& kConductorUnlocked = kConductorNodes[1];
inline const NodePath& kConductorCatPlace = kConductorNodes[2];
inline const NodePath& kConductorUpgradeStar = kConductorNodes[3];

/// The conductor's view, a component of its ProductionLineConductor; its music layer is a component of it.
class ProductionLineConductorView final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    scene::ObjectRef lockedTransform;
    scene::ObjectRef unlockedTransform;
    /// The conductor cat, a child of the view; set as its placement begins, so it is placed once.
    framework::EntityRef<production::People> people;
    int32_t upgradeStar = 0;
    scene::Ref<anim::Animator> upgradeStarAnimator;
};

namespace ProductionLineConductorViewSystem {

[[nodiscard]] production::ProductionLineConductor& GetConductor(const ProductionLineConductorView& self);
/// The template under `parentTransform`'s "生产线", its music layer and its nodes; then places the cat.
async::Task<> Load(ProductionLineConductorView& self, scene::SceneObject* parentTransform);
/// Places the cat of an unlocked conductor that has none: it appears, takes its skin, and the music starts.
void LoadOperator(ProductionLineConductorView& self);
void RefreshSkin(ProductionLineConductorView& self);
void SetPeopleSkin(ProductionLineConductorView& self, std::string_view skin);
/// The first clip of the conductor's row, or none when it has none.
async::Task<std::shared_ptr<const audio::AudioClip>> GetMusicClip(ProductionLineConductorView& self);
/// Starts the clip in step with the producers while the conductor is unlocked.
void PlayMusicByTime(ProductionLineConductorView& self);
void SetMusicMute(ProductionLineConductorView& self);
void PlayUpgradeStarParticle(ProductionLineConductorView& self);
/// The skin again once the senior-conductor ad ends, for a placed cat of an unlocked conductor.
void StopSeniorConductorAction(ProductionLineConductorView& self);

} // namespace ProductionLineConductorViewSystem

class ProductionLineConductorViewAwakeSystem final : public framework::AwakeSystem<ProductionLineConductorView> {
protected:
    void Awake(ProductionLineConductorView& self) override;
};

/// Releases the conductor's template.
class ProductionLineConductorViewDestroySystem final : public framework::DestroySystem<ProductionLineConductorView> {
protected:
    void Destroy(ProductionLineConductorView& self) override;
};

} // namespace presentation
