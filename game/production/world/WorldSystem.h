#pragma once

// The operations of the world list and of one world.
//
// Sections: WorldComponentSystem (the list, the current world, unlocking, the world offers);
// WorldSystem (multiplier and unlock; showing and hiding; the sale pot; rare notes; progress; reset;
// stars and the get-stars offer); the feature activation steps and the star reward.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/config/SharedRecords.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/EntityScene.h"
#include "game/production/world/World.h"

namespace production {

namespace WorldComponentSystem {

[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const WorldComponent& self);
[[nodiscard]] economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const WorldComponent& self);
/// The world of `configId`, or null.
[[nodiscard]] World* GetChild(const WorldComponent& self, int32_t configId);
/// The world of TbCommonConfig.FirstWorldId, or null.
[[nodiscard]] World* GetFirstChild(const WorldComponent& self);
[[nodiscard]] World* GetLastUnlockChild(const WorldComponent& self);
/// The world after the most recently unlocked one, or null.
[[nodiscard]] World* GetNextUnlockChild(const WorldComponent& self);

[[nodiscard]] World* GetCurrent(const WorldComponent& self);
[[nodiscard]] World* GetCurrentPre(const WorldComponent& self);
[[nodiscard]] World* GetCurrentNext(const WorldComponent& self);
/// The neighbour exists and is unlocked.
[[nodiscard]] bool CanSwitchToNextWorld(const WorldComponent& self);
[[nodiscard]] bool CanSwitchToPreWorld(const WorldComponent& self);
// These move only the reference; hiding and showing are the caller's. A move past an end is refused.
void SetFirstAsCurrent(WorldComponent& self);
bool SetPreAsCurrent(WorldComponent& self);
bool SetNextAsCurrent(WorldComponent& self);
void SetLastUnlockAsCurrent(WorldComponent& self);

/// WorldSystem::Unlock of the world of `configId`; an id that is no world fails with std::out_of_range.
bool UnlockChild(WorldComponent& self, int32_t configId);

/// The second-world offer's switch, or else the third's; publishes WorldUnlockFeatureEvent when one
/// turned on.
bool WorldUnlockFeatureActivate(WorldComponent& self, int32_t id, int32_t value);
/// The switch of world 2 or 3 is on; false for any other id.
[[nodiscard]] bool IsWorldUnlockFeatureActivate(const WorldComponent& self, int32_t id);

/// Calls `visit(world)` for every world of the list, in list order.
template <class Visit> void ForEachWorld(const WorldComponent& self, Visit&& visit) {
    for (const auto& child : GetChildDict(self).dict) {
        framework::Entity* entity = child.value.Get();
        if (entity && framework::IsA<World>(*entity)) visit(static_cast<World&>(*entity));
    }
}

} // namespace WorldComponentSystem

namespace WorldSystem {

/// The world list of the root scene; null before it exists.
[[nodiscard]] WorldComponent* GetWorldComponent(const framework::EntityScene& rootScene);
/// The current world of the root scene, or null.
[[nodiscard]] World* GetCurrentWorld(const framework::EntityScene& rootScene);
/// The world that holds `entity` (a line, a producer, ...): its nearest World ancestor, or null.
[[nodiscard]] World* FindWorldOf(const framework::Entity& entity);
/// The world list that holds `world`.
[[nodiscard]] WorldComponent& GetWorldComponent(const World& world);
[[nodiscard]] int32_t GetConfigId(const World& self);
[[nodiscard]] bool IsCurrent(const World& self);

// -- Multiplier and unlock ---------------------------------------------------------------------------

/// 10 ^ (WorldBaseMul x (WorldIdMul x (configId - 1) + WorldResetMul x reset)).
[[nodiscard]] double GetMulValue(const World& self);
[[nodiscard]] int32_t GetReset(const World& self);
[[nodiscard]] bool IsUnlock(const World& self);
/// Money: UnlockCost x 10 ^ UnlockCostUnit, rounded half to even.
[[nodiscard]] config::CurrencyInfo GetUnlockCost(const World& self);
[[nodiscard]] bool CanUnlock(const World& self);
/// Pays and unlocks, entering the world in the list's unlock index; publishes WorldUnlockEvent. The
/// world's first line stays locked.
bool Unlock(World& self, WorldComponent& worldComponent);
/// The first line, acknowledged, and its first producer (free in the current world).
void UnlockFirstChild(World& self);
void CheckFirstChildManual(World& self);

// -- Showing and hiding ------------------------------------------------------------------------------

/// Pays the hidden seconds' income into the pot, lets the per-world components take their part (the
/// first producer's acknowledgement, the seats) and publishes ShowWorldEvent.
void Show(World& self);
/// Starts counting hidden seconds, stops the seats and publishes HideWorldEvent.
void Hide(World& self);

// -- The sale pot ------------------------------------------------------------------------------------

/// Pays `v` into the pot (fractions kept) and publishes WorldSaleMoneyRefreshEvent.
void AddMoney(World& self, double v);
/// Empties the pot into the wallet and returns what it held.
double ClearMoney(World& self);

// -- Rare notes on the conveyor ------------------------------------------------------------------------

[[nodiscard]] int32_t GetRareItemCount(const World& self);
void AddRareItem(World& self, economy::Item& item);
void RemoveRareItem(World& self, const economy::Item& item);
/// Pays a tapped rare note (its price times the rare-note multiplier) into the wallet, takes it off the
/// world's list and disposes it: what the note view does when it is tapped.
void CollectRareNote(World& self, economy::Item& item);
/// Taps every rare note on the conveyor that has a note view, each as a task of its own.
void AutoCollectNote(World& self);

// -- Progress -------------------------------------------------------------------------------------------

bool ProgressFeatureActivate(World& self, int32_t id, int32_t value);

// -- Reset ---------------------------------------------------------------------------------------------

/// Money: 10 ^ (WorldResetBaseMul x (WorldResetIdMul x (configId - 1) + WorldResetTimesMul x (reset + 1))).
[[nodiscard]] config::CurrencyInfo GetResetCost(const World& self);
[[nodiscard]] bool CanReset(const World& self);
/// Pays, rebuilds the per-world components, awaits every handler of WorldResetEvent and unlocks the first
/// line again; false, and nothing changed, when the world cannot be reset.
async::Task<bool> Reset(World& self);
/// Builds the per-world components in slot order.
void AddComponents(World& self);
/// Builds, in slot order, each per-world component the world lacks (after a load).
void AddMissingComponents(World& self);
/// Removes the per-world components in slot order, with everything under them.
void RemoveComponents(World& self);

// -- Stars and the get-stars offer ---------------------------------------------------------------------

[[nodiscard]] int32_t GetStar(const World& self);
[[nodiscard]] int32_t GetTotalStar(const World& self);
void UpgradeAddStar(World& self);
void MusicalCoinAddStar(World& self, int32_t count);
/// The offer without an advertisement: one use counted today.
void GetAddStar(World& self);
/// The offer after a rewarded advertisement.
void AdAddStar(World& self);
void StartGetStarsTimeReappear(World& self);
void FinishGetStarsTimeReappear(World& self);
void DailyTimesReset(World& self);
bool UIUpgradeGetStarsAdFeatureActivate(World& self, int32_t id, int32_t value);

} // namespace WorldSystem

// -- Feature activation and rewards ---------------------------------------------------------------------------

namespace FeatureActivate {

/// Step 2: the current world's get-stars switch.
void UIUpgradeGetStarsFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);
/// Step 3: the second- and third-world offers.
void WorldUnlockFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);
/// Step 7: the progress switch of the producer's world.
void WorldProgressFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

/// The star reward: its count in stars for every world of the list, locked or not.
void GrantStars(framework::EntityScene& rootScene, const config::DocReward& reward);

} // namespace production
