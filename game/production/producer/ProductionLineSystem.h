#pragma once

// The operations of production lines and of a world's line list.

#include <cstdint>

#include "game/config/SharedRecords.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProductionLine.h"
#include "game/production/world/World.h"

namespace production {

namespace ProductionLineSystem {

/// The world registered under DocProductionLine.WorldId in the scene's world list, or null.
[[nodiscard]] World* GetWorld(const ProductionLine& self);
[[nodiscard]] ProducerComponent& GetProducerComponent(const ProductionLine& self);
/// Money: UnlockCost x 10 ^ UnlockCostUnit x the world's multiplier, rounded half to even.
[[nodiscard]] config::CurrencyInfo GetUnlockCost(const ProductionLine& self);
[[nodiscard]] bool IsUnlock(const ProductionLine& self);
[[nodiscard]] bool IsAvailable(const ProductionLine& self);
[[nodiscard]] bool IsManualAvailable(const ProductionLine& self);
/// Every producer of the line is unlocked.
[[nodiscard]] bool IsAllChildUnlock(const ProductionLine& self);
/// The line is the first, or its predecessor is unlocked with all its producers.
[[nodiscard]] bool IsPreUnlock(const ProductionLine& self);
/// Locked, affordable, its predecessor done and its countdown not running.
[[nodiscard]] bool CanUnlock(const ProductionLine& self);
/// Pays and unlocks (entering the line in the world's unlock index), starts its wait, acknowledges it and
/// publishes ProductionLineUnlockEvent; false, and nothing changed, when unlocked already or unaffordable.
bool Unlock(ProductionLine& self, ProductionLineComponent& productionLineComponent);
void StartAvailable(ProductionLine& self);
/// After a load: a running wait goes on from its saved rest time.
void ContinueAvailable(ProductionLine& self);
void FinishAvailable(ProductionLine& self);
/// Ends the wait without cost and publishes ProductionLineAvailableFinishEvent.
void OnAdAvailable(ProductionLine& self);
/// Pays the present gem price to end the wait; publishes ProductionLineAvailableFinishEvent only when it
/// paid.
void OnGemAvailable(ProductionLine& self);
/// The first acknowledgement publishes ProductionLineManuelAvailableEvent and returns true.
bool ManualAvailable(ProductionLine& self);

} // namespace ProductionLineSystem

namespace ProductionLineComponentSystem {

[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const ProductionLineComponent& self);
[[nodiscard]] economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const ProductionLineComponent& self);
[[nodiscard]] ProductionLine* GetChild(const ProductionLineComponent& self, int32_t configId);
[[nodiscard]] ProductionLine* GetFirstChild(const ProductionLineComponent& self);
[[nodiscard]] ProductionLine* GetLastUnlockChild(const ProductionLineComponent& self);
[[nodiscard]] ProductionLine* GetNextUnlockChild(const ProductionLineComponent& self);
/// The line has no predecessor line, or that one has all its producers unlocked and is available.
[[nodiscard]] bool CanNextChildShowUnlockInfo(const ProductionLineComponent& self, int32_t configId);
[[nodiscard]] bool CanUnlockChild(const ProductionLineComponent& self, int32_t configId);
bool UnlockChild(ProductionLineComponent& self, int32_t configId);
/// The first line (paid as any line), its acknowledgement, and its first producer.
void UnlockFirstChild(ProductionLineComponent& self);
void CheckFirstChildManual(ProductionLineComponent& self);
/// Every line unlocked, and every producer unlocked, available and acknowledged.
[[nodiscard]] bool AllUnlock(const ProductionLineComponent& self);
/// Some acknowledged line has an acknowledged producer that can level up or be unlocked.
[[nodiscard]] bool HasRedDot(const ProductionLineComponent& self);
/// The last line in unlock order that is acknowledged with all its producers acknowledged; else the first.
[[nodiscard]] ProductionLine* GetCameraDataProductionLine(const ProductionLineComponent& self);
/// The rule that follows every producer unlock: when `producer` was the last locked one of its line, the
/// line after the world's most recently unlocked one unlocks at once if its price can be paid. True when
/// it did.
bool UnlockNextAfter(const Producer& producer);

/// Calls `visit(line)` for every line of the list, in list order.
template <class Visit> void ForEachLine(const ProductionLineComponent& self, Visit&& visit) {
    for (const auto& child : GetChildDict(self).dict) {
        framework::Entity* entity = child.value.Get();
        if (entity && framework::IsA<ProductionLine>(*entity)) visit(static_cast<ProductionLine&>(*entity));
    }
}

} // namespace ProductionLineComponentSystem

} // namespace production
