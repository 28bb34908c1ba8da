/*
 * Pours points through a chain of tiers and pays out the two rewards of each completed tier.
 * ChildAddExp drives the flow: it asks GetCurrentChild for the first incomplete tier, adds with
 * AddExp, levels with LevelUpByAddExp and carries the surplus into the next round. Level, points
 * and requirement live in a tier's WrapLevelComponent, the two claim flags on the tier itself, and
 * ownership of the premium track in the store's BattlePassPurchase. Changes are announced as
 * events on the scene after the state has been updated.
 */
#include "game/offers/battlepass/BattlePassComponent.h"

#include <stdexcept>
#include <string>

#include "game/economy/RewardHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/battlepass/BattlePassEvents.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"

namespace offers {
namespace {

using economy::WrapLevelComponent;
namespace Level = economy::WrapLevelComponentSystem;
namespace Dict = economy::ConfigIdChildDictComponentSystem;

// A const tier still yields a mutable level, because constness does not reach the component. A
// tier without one was never set up by its awake system, so this throws instead of returning null.
WrapLevelComponent& LevelOf(const BattlePass& tier) {
    auto* level = tier.GetComponent<WrapLevelComponent>();
    if (!level) throw std::logic_error("a battle-pass tier without its level");
    return *level;
}

// Null stands both for an empty reference and for an entity of another type; the type check is
// what makes the static_cast valid.
BattlePass* AsTier(framework::Entity* entity) {
    return entity && framework::IsA<BattlePass>(*entity) ? static_cast<BattlePass*>(entity) : nullptr;
}

/// Stops at the first tier for which `visit` returns true, and returns whether one did.
template <class Visit> bool AnyTier(const BattlePassComponent& self, Visit&& visit) {
    // The dictionary's order decides which tier comes first, and GetCurrentChild depends on that.
    // Entries that no longer resolve to a tier are skipped.
    for (const auto& entry : BattlePassComponentSystem::GetChildDict(self).dict) {
        BattlePass* tier = AsTier(entry.value.Get());
        if (tier && visit(*tier)) return true;
    }
    return false;
}

// Ownership is read from the store on every call, so a purchase counts at once for all tiers. A
// tier outside a scene counts as not owned.
bool PremiumOwned(const BattlePass& tier) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(tier);
    return scene && BattlePassPurchaseSystem::HasPurchased(*scene);
}

/// Grants `reward` on the tier's scene.
void Grant(const BattlePass& tier, const config::DocReward& reward) {
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(tier))
        economy::RewardHelper::GetReward(*scene, reward);
}

// Shared by creation and loading. It writes only the maximum and the requirement, so the level,
// the points and the claim flags of a loaded tier survive a change of the table.
void SetFromRow(BattlePass& self) {
    const config::DocBattlePass& row = self.DocData();
    WrapLevelComponent& level = LevelOf(self);
    Level::SetMaxLevel(level, row.MaxLevel);
    Level::SetTotalExp(level, static_cast<float>(row.Exp));
}

} // namespace

const config::DocBattlePass& BattlePass::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    if (!id) throw std::logic_error("a battle-pass tier without its row id");
    return economy::LoadedTables().Get<config::TbBattlePass>().Get(id->configId);
}

// -- The tiers ---------------------------------------------------------------------------------------------

bool BattlePassComponentSystem::Activate(BattlePassComponent& self, int32_t v1, int32_t v2) {
    auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    if (!feature || !economy::WrapFeatureComponentSystem::Activate(*feature, v1, v2)) return false;
    PublishOnScene(self, BattlePassActivateEvent{});
    return true;
}

bool BattlePassComponentSystem::IsActivate(const BattlePassComponent& self) {
    const auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

void BattlePassComponentSystem::ChildAddExp(BattlePassComponent& self, float exp) {
    float points = exp;
    // Example: two empty tiers, each one level-up of 100 points away from completion, receive 250.
    // The first round adds 250 and the level-up takes 100, so 150 go to the second tier; that
    // leaves 50, no incomplete tier is found, and the 50 are dropped.
    while (BattlePass* tier = GetCurrentChild(self)) {
        BattlePassSystem::AddExp(*tier, points);
        // No level-up means the requirement is not met yet: the points stay in this tier and
        // nothing is left to pour.
        if (!BattlePassSystem::LevelUpByAddExp(*tier)) return;
        // The surplus leaves the level it completed and is poured on, into this tier's next level or the
        // next tier: kept here as well, it would count twice.
        WrapLevelComponent& level = LevelOf(*tier);
        points = level.exp;
        level.exp = 0;
        // An exact fit ends here; another round would add 0 to the next tier and publish an event
        // for nothing.
        if (points <= 0) return;
    }
}

BattlePass* BattlePassComponentSystem::GetCurrentChild(const BattlePassComponent& self) {
    BattlePass* current = nullptr;
    AnyTier(self, [&](BattlePass& tier) {
        if (BattlePassSystem::IsMax(tier)) return false;
        current = &tier;
        return true;
    });
    return current;
}

economy::ConfigIdChildDictComponent& BattlePassComponentSystem::GetChildDict(const BattlePassComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a battle pass without its tiers");
    return *dict;
}

BattlePass* BattlePassComponentSystem::GetChild(const BattlePassComponent& self, int32_t configId) {
    return AsTier(Dict::Get(GetChildDict(self), configId));
}

float BattlePassComponentSystem::GetProgress(const BattlePassComponent& self) {
    float reached = 0;
    float total = 0;
    AnyTier(self, [&](const BattlePass& tier) {
        const WrapLevelComponent& level = LevelOf(tier);
        // ChildAddExp empties the points of a level it completes, so a complete tier is counted by
        // its requirement. With one complete tier of 100 and one at 50 of 100, the result is 150 /
        // 200 = 0.75.
        reached += BattlePassSystem::IsMax(tier) ? level.totalExp : level.exp;
        total += level.totalExp;
        return false;
    });
    // Guards the division when there are no tiers or their requirements sum to 0.
    return total == 0 ? 0.0f : reached / total;
}

bool BattlePassComponentSystem::IsAllChildMax(const BattlePassComponent& self) {
    return !AnyTier(self, [](const BattlePass& tier) { return !BattlePassSystem::IsMax(tier); });
}

bool BattlePassComponentSystem::HasRedDot(const BattlePassComponent& self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    // HasHighRedDot ignores ownership, so the premium condition has to be applied here; it is the
    // same for every tier and is read once before the walk.
    const bool premium = scene && BattlePassPurchaseSystem::HasPurchased(*scene);
    return AnyTier(self, [&](const BattlePass& tier) {
        return BattlePassSystem::HasNormalRedDot(tier) || (premium && BattlePassSystem::HasHighRedDot(tier));
    });
}

bool BattlePassSystem::AddExp(BattlePass& self, float exp) {
    if (IsMax(self)) return false;
    Level::AddExp(LevelOf(self), exp);
    PublishOnScene(self, BattlePassAddExpEvent{});
    return true;
}

bool BattlePassSystem::LevelUpByAddExp(BattlePass& self) {
    if (!Level::LevelUpByAddExp(LevelOf(self))) return false;
    PublishOnScene(self, BattlePassLevelUpEvent{self});
    return true;
}

bool BattlePassSystem::IsMax(const BattlePass& self) {
    return Level::IsMax(LevelOf(self));
}

bool BattlePassSystem::CanGetNormalReward(const BattlePass& self) {
    return IsMax(self) && !self.hasGainNormalReward;
}

bool BattlePassSystem::CanGetHighReward(const BattlePass& self) {
    return IsMax(self) && !self.hasGainHighReward && PremiumOwned(self);
}

bool BattlePassSystem::GetNormalReward(BattlePass& self) {
    if (!CanGetNormalReward(self)) return false;
    // Looked up before the reward is marked taken: a row without it must not cost the player the claim.
    const config::DocReward& reward = GetNormalDocReward(self);
    // The flag is set before the grant, so code that reacts to the reward or to the event already
    // finds this claim taken and cannot collect it twice.
    self.hasGainNormalReward = true;
    Grant(self, reward);
    PublishOnScene(self, BattlePassGetNormalRewardEvent{});
    return true;
}

bool BattlePassSystem::GetHighReward(BattlePass& self) {
    if (!CanGetHighReward(self)) return false;
    // The lookup comes before the flag here too: a row with fewer than two rewards throws while
    // the claim is still open.
    const config::DocReward& reward = GetHighDcoReward(self);
    self.hasGainHighReward = true;
    Grant(self, reward);
    PublishOnScene(self, BattlePassGetHighRewardEvent{});
    return true;
}

const config::DocReward& BattlePassSystem::GetNormalDocReward(const BattlePass& self) {
    return self.DocData().RewardSet.RewardList.at(0);
}

const config::DocReward& BattlePassSystem::GetHighDcoReward(const BattlePass& self) {
    return self.DocData().RewardSet.RewardList.at(1);
}

bool BattlePassSystem::HasNormalRedDot(const BattlePass& self) {
    return IsMax(self) && !self.hasGainNormalReward;
}

bool BattlePassSystem::HasHighRedDot(const BattlePass& self) {
    return IsMax(self) && !self.hasGainHighReward;
}

// -- Lifecycle ---------------------------------------------------------------------------------------------

void BattlePassComponentAwakeSystem::Awake(BattlePassComponent& self) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    // The start row is set first, because AddChain is given the table but no row to start from.
    Dict::SetFirstConfigId(dict, 1);
    const config::Tables& tables = economy::LoadedTables();
    Dict::AddChain<BattlePass>(dict, self, tables.Get<config::TbBattlePass>());
    economy::WrapFeatureComponentFactory::NewComponent(self, tables.Get<config::TbBattlePassConfig>()->FeatureId);
}

void BattlePassAwakeSystem::Awake(BattlePass& self, const int32_t& configId) {
    // The id component must exist before DocData is called, which reads the row id from it and
    // throws without it.
    auto& id = self.AddComponent<economy::ConfigIdComponent>(configId);
    const config::DocBattlePass& row = self.DocData();
    economy::ConfigIdComponentSystem::SetPreConfigId(id, row.PreId);
    economy::ConfigIdComponentSystem::SetNextConfigId(id, row.NextId);
    // SetFromRow writes into this component through LevelOf, so it has to be added first.
    self.AddComponent<WrapLevelComponent>();
    SetFromRow(self);
}

void BattlePassDeserializeSystem::Deserialize(BattlePass& self) {
    // Needs the tier's id and level components to be restored already, as both DocData and LevelOf
    // throw without them.
    SetFromRow(self);
}

} // namespace offers
