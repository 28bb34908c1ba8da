#pragma once

// The battle pass's tiers: a saved component of the root scene with one tier per row of the TbBattlePass
// chain, and the switch that decides when the main screen shows the battle pass (points count before
// that). Points arrive as rewards of kind PassPoints and are poured into the tiers in chain order: a tier
// completes as soon as its points suffice, and what is left over flows on into the following tiers. Every
// completed tier offers a normal reward to anyone and a high reward to the owner of the premium track
// (BattlePassPurchase, in the battle-pass store). Nothing in the battle pass ever resets.
//
// A level-up leaves no surplus behind in the level it completed: the surplus moves on with the points
// still to pour, so a tier of several levels never counts the same points twice.
//
// Sections: the entities and their saved members; the tiers' systems; lifecycle systems.

#include <cstdint>

#include "game/config/BattlePassConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// A component of the root scene: the tiers as its children, found through its ConfigIdChildDictComponent,
/// and the battle-pass switch as its WrapFeatureComponent.
class BattlePassComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 2061;

    int32_t configId = 0; // saved; nothing sets or reads it
};

/// One tier, a child of BattlePassComponent; its components are its ConfigIdComponent and its
/// WrapLevelComponent (level from 1, the row's Exp per level, complete at the row's MaxLevel).
class BattlePass final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2062;

    bool hasGainNormalReward = false;
    bool hasGainHighReward = false;

    /// The tier's TbBattlePass row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocBattlePass& DocData() const;
};

// -- The tiers ---------------------------------------------------------------------------------------------

namespace BattlePassComponentSystem {

/// Offers a producer's row id and level to the battle-pass switch: true, with BattlePassActivateEvent, on
/// the call that turns it on; false otherwise.
bool Activate(BattlePassComponent& self, int32_t v1, int32_t v2);
/// Whether the switch is on: the main screen shows the battle pass, the store its musical-coin offers.
[[nodiscard]] bool IsActivate(const BattlePassComponent& self);
/// Pours `exp` points into the tiers: into the first incomplete one, and what is left after it completes
/// into the next, until the points are used up or every tier is complete (the rest is dropped). Each tier
/// that receives points publishes BattlePassAddExpEvent, each level-up BattlePassLevelUpEvent. An amount of
/// 0 is still added once to the first incomplete tier.
void ChildAddExp(BattlePassComponent& self, float exp);
/// The first tier in chain order that is not complete; null when every tier is.
[[nodiscard]] BattlePass* GetCurrentChild(const BattlePassComponent& self);
/// The tiers by row id, in chain order; fails with std::logic_error when the component has none.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const BattlePassComponent& self);
/// The tier of the TbBattlePass row `configId`; null when there is none.
[[nodiscard]] BattlePass* GetChild(const BattlePassComponent& self, int32_t configId);
/// The overall bar: complete tiers count their whole requirement, the others their points, over the sum
/// of all requirements; 0 without tiers.
[[nodiscard]] float GetProgress(const BattlePassComponent& self);
/// Every tier is complete (also when there are none).
[[nodiscard]] bool IsAllChildMax(const BattlePassComponent& self);
/// Some complete tier has a normal reward to take, or, while the premium track is owned, a high one.
[[nodiscard]] bool HasRedDot(const BattlePassComponent& self);

} // namespace BattlePassComponentSystem

namespace BattlePassSystem {

/// Adds `exp` points to an incomplete tier and publishes BattlePassAddExpEvent; false, and nothing changes,
/// for a complete tier.
bool AddExp(BattlePass& self, float exp);
/// One level for one level's worth of points, below the tier's maximum: the points drop by the requirement
/// and BattlePassLevelUpEvent is published. False, and nothing changes, otherwise.
bool LevelUpByAddExp(BattlePass& self);
/// The tier is complete.
[[nodiscard]] bool IsMax(const BattlePass& self);
/// Complete and the normal reward not taken yet.
[[nodiscard]] bool CanGetNormalReward(const BattlePass& self);
/// Complete, the high reward not taken yet, and the premium track owned.
[[nodiscard]] bool CanGetHighReward(const BattlePass& self);
/// Takes the normal reward while CanGetNormalReward holds: grants it and publishes
/// BattlePassGetNormalRewardEvent. False, and nothing changes, otherwise.
bool GetNormalReward(BattlePass& self);
/// Takes the high reward while CanGetHighReward holds, with BattlePassGetHighRewardEvent.
bool GetHighReward(BattlePass& self);
/// The normal reward, the first of the row's RewardSet; fails with std::out_of_range when there is none.
[[nodiscard]] const config::DocReward& GetNormalDocReward(const BattlePass& self);
/// The high reward, the second of the row's RewardSet; fails with std::out_of_range when there is none.
[[nodiscard]] const config::DocReward& GetHighDcoReward(const BattlePass& self);
/// Complete and the normal reward not taken.
[[nodiscard]] bool HasNormalRedDot(const BattlePass& self);
/// Complete and the high reward not taken, whether or not the premium track is owned.
[[nodiscard]] bool HasHighRedDot(const BattlePass& self);

} // namespace BattlePassSystem

// -- Lifecycle ---------------------------------------------------------------------------------------------

/// A new battle pass: the dictionary from row 1, one tier per row of the chain, then the switch of
/// TbBattlePassConfig.FeatureId.
class BattlePassComponentAwakeSystem final : public framework::AwakeSystem<BattlePassComponent> {
protected:
    void Awake(BattlePassComponent& self) override;
};

/// Creation argument: the row id. Its neighbours in the chain, then its level with the row's requirement
/// and maximum.
class BattlePassAwakeSystem final : public framework::AwakeSystem<BattlePass, int32_t> {
protected:
    void Awake(BattlePass& self, const int32_t& configId) override;
};

/// After a load the requirement and the maximum are the configured ones again; level and points stay.
class BattlePassDeserializeSystem final : public framework::DeserializeSystem<BattlePass> {
protected:
    void Deserialize(BattlePass& self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::BattlePassComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &offers::BattlePassComponent::configId,
                                               EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::BattlePass> {
    using C = offers::BattlePass;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &C::hasGainNormalReward,
                                               EntityMember::childrenDB, EntityMember::Id, &C::hasGainHighReward};
};
