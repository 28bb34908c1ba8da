#pragma once

// The operations of a world's seats.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/config/SharedRecords.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/EntityScene.h"
#include "game/production/seat/Sit.h"

namespace production {

namespace SitSystem {

[[nodiscard]] bool IsUnlock(const Sit& self);
/// Gems (truncated, 2147483647 at most), money (not rounded) or nothing, by DocSit.CostType:
/// UnlockCost x 10 ^ UnlockCostUnit.
[[nodiscard]] config::CurrencyInfo GetUnlockCost(const Sit& self);
[[nodiscard]] bool CanUnlock(const Sit& self);
/// Pays and unlocks, starts the seat with its arriving member and publishes SitUnlockEvent; false, and
/// nothing changed, when unlocked already or unaffordable.
bool Unlock(Sit& self, SitComponent& sitComponent);
/// The same, free (after a rewarded advertisement).
bool AdUnlock(Sit& self, SitComponent& sitComponent);
/// A special seat gets its member; a normal one its member at once when just unlocked, then its clock.
void Start(Sit& self, bool isSitUnlock);
/// One tick of the spawn clock: a member when the seat is free, then a full interval to the next tick.
void Spawn(Sit& self);
void StartSpawn(Sit& self);
/// Stops the clock and disposes every member.
void Stop(Sit& self);
/// A new member on a free unlocked seat, loaded by its view; nothing on a locked or used seat. Runs on its
/// own: the seat may stop while the view loads.
async::Task<> GenAudience(Sit& self, bool isSitUnlock);
/// The member starts to leave: the seat is free again.
void Leave(Sit& self);
/// The member's visit is over (its view walked it out): it is disposed and the seat forgets it, so that a
/// seat holds only its current visitors however long its world stays shown.
void EndVisit(Sit& self, Audience& member);

} // namespace SitSystem

namespace SitComponentSystem {

/// Offers the producer to the seats switch; publishes SitFeatureActiveEvent when it turns on.
bool Activate(SitComponent& self, int32_t id, int32_t value);
[[nodiscard]] bool IsActivate(const SitComponent& self);
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const SitComponent& self);
[[nodiscard]] economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const SitComponent& self);
[[nodiscard]] Sit* GetChild(const SitComponent& self, int32_t configId);
/// The seat's chain predecessor is unlocked, or it has none.
[[nodiscard]] bool CanNextChildShowUnlockInfo(const SitComponent& self, int32_t configId);
[[nodiscard]] bool CanUnlockChild(const SitComponent& self, int32_t configId);
/// Starts every seat (none of them just unlocked), in list order.
void Start(SitComponent& self);
void Stop(SitComponent& self);

/// Calls `visit(sit)` for every seat of the list, in list order.
template <class Visit> void ForEachSit(const SitComponent& self, Visit&& visit) {
    for (const auto& child : GetChildDict(self).dict) {
        framework::Entity* entity = child.value.Get();
        if (entity && framework::IsA<Sit>(*entity)) visit(static_cast<Sit&>(*entity));
    }
}

} // namespace SitComponentSystem

namespace FeatureActivate {

/// Step 15: the current world's seats switch.
void SitComponentFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

} // namespace production
