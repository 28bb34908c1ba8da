#pragma once

// The operations of producers, of a line's producer list and of a producer's parts.
//
// Sections: ProducerSystem (place and state; unlock and availability; level-up, stars, cats and reset;
// the cat-ad and five-level offers; items); ProducerComponentSystem; WrapPeopleComponentSystem;
// ProductionListComponentSystem; ProducerRareItemComponentSystem; ProducerProductionSpeedUpComponentSystem;
// the feature activation step.

#include <cstdint>
#include <span>

#include "game/config/SharedRecords.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/income/Item.h"
#include "game/framework/EntityScene.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProductionLine.h"
#include "game/production/world/World.h"

namespace production {

/// What a money level-up did.
struct LevelUpResult {
    bool levelled = false;
    bool star = false; // the level-up completed a star

    friend bool operator==(const LevelUpResult&, const LevelUpResult&) = default;
};

namespace ProducerSystem {

// -- Place and state ---------------------------------------------------------------------------------

/// The world registered under DocProducer.WorldId in the scene's world list, or null.
[[nodiscard]] World* GetWorld(const Producer& self);
/// The line's producer list the producer is a child of.
[[nodiscard]] ProducerComponent* GetProducerComponent(const Producer& self);
[[nodiscard]] ProductionLine* GetProductionLine(const Producer& self);
[[nodiscard]] int32_t GetConfigId(const Producer& self);
[[nodiscard]] int32_t GetLevel(const Producer& self);
[[nodiscard]] int32_t GetStar(const Producer& self);
[[nodiscard]] bool IsUnlock(const Producer& self);
[[nodiscard]] bool IsAvailable(const Producer& self);
[[nodiscard]] bool IsManualAvailable(const Producer& self);

// -- Unlock and availability -----------------------------------------------------------------------

/// Money: 0 for the first producer of the first line of the current world, else the formula's price.
[[nodiscard]] config::CurrencyInfo GetUnlockCost(const Producer& self);
[[nodiscard]] bool CanUnlock(const Producer& self);
/// Pays and unlocks (entering the producer in its line's unlock index), adds its production list, starts
/// its wait and publishes ProducerUnlockEvent; false, and nothing changed, when locked out or unaffordable,
/// and (logged) when its row names no items to make.
bool Unlock(Producer& self, ProducerComponent& producerComponent);
/// Starts the wait (available at once without one) and publishes ProducerAvailableEvent.
void StartAvailable(Producer& self);
/// After a load: a running wait goes on from its saved rest time.
void ContinueAvailable(Producer& self);
void FinishAvailable(Producer& self);
/// Ends the wait without cost (after a rewarded advertisement) and publishes ProducerAvailableEvent.
void OnAdAvailable(Producer& self);
/// Pays the present gem price to end the wait; publishes ProducerAvailableEvent only when it paid.
void OnGemAvailable(Producer& self);
/// The first acknowledgement publishes ProducerManualAvailableEvent and returns true; later ones false.
bool ManualAvailable(Producer& self);
/// The parts rebuilt at every start: rare notes, speed-up and the two offer timers.
void AddRuntimeComponent(Producer& self);

// -- Level-up, stars, cats and reset ---------------------------------------------------------------------

[[nodiscard]] config::CurrencyInfo GetLevelUpCost(const Producer& self);
[[nodiscard]] bool CanLevelUp(const Producer& self);
/// The money level-up; (false, false) and nothing changed at the maximum or when unaffordable.
LevelUpResult LevelUp(Producer& self);
/// A free level-up (the five-level offer); nothing at the maximum.
void AdUpgradeLevel(Producer& self);
/// Raises the cats to the star's target, at most the station's maximum.
void StarAddPeople(Producer& self);
[[nodiscard]] int32_t GetPeopleCount(const Producer& self);
[[nodiscard]] bool CanAdAddPeople(const Producer& self);
/// One cat more and ProducerAdAddPeopleEvent, while the station has room.
void AdAddPeople(Producer& self);
/// Gems: 0 for producer 1's first reset, else TbProducerConfig.ResetGemCount.
[[nodiscard]] config::CurrencyInfo GetResetCost(const Producer& self);
[[nodiscard]] bool IsRequiredReset(const Producer& self);
[[nodiscard]] bool CanReset(const Producer& self);
[[nodiscard]] bool IsMax(const Producer& self);
[[nodiscard]] int32_t GetReset(const Producer& self);
/// The world holds the stars the next reset needs (always, once the resets are used up).
[[nodiscard]] bool CanResetStar(const Producer& self);
[[nodiscard]] int32_t GetResetStar(const Producer& self);
/// The gem reset: pays, counts the reset, sets the level back to 1 and publishes ProducerResetEvent.
bool Reset(Producer& self);
/// The reset without cost or checks (after a rewarded advertisement).
void DoReset(Producer& self);
/// What the producer's view does after a reset: no stars (with the interval of star 0) and one cat again.
void RestartStarsAndCats(Producer& self);

// -- The cat-ad and five-level offers ------------------------------------------------------------------

bool StartCatAdAction(Producer& self);
void FinishCatAdAction(Producer& self);
bool StartFiveUpgradeReappear(Producer& self);
void FinishFiveUpgradeReappear(Producer& self);
/// What follows every successful level-up of the upgrade row: counts it towards the cat-ad offer and
/// opens the offer once enough have been counted.
void CountLevelUpForCatAd(Producer& self);
/// The cat-ad offer is open: the line's switch is on, enough level-ups were counted, its timer runs and
/// the station has room.
[[nodiscard]] bool IsCatAdOffered(const Producer& self);
/// The five-level offer may be shown: not waiting to reappear, at or above CanAdUpgradeLevel, below the
/// maximum and the next level unaffordable.
[[nodiscard]] bool IsFiveUpgradeOffered(const Producer& self);
/// The cat-ad offer's advertisement; once rewarded it closes the offer and adds a cat.
void ShowCatAd(Producer& self);
/// The five-level offer's advertisement; once rewarded five free level-ups, each counted for the cat-ad
/// offer, then the offer's wait to reappear.
void ShowFiveUpgradeAd(Producer& self);

// -- Items ---------------------------------------------------------------------------------------------

/// The item a finished product becomes, a child of `peopleView`: a rare note when the line's rare notes
/// are on, the roll succeeds and the world holds fewer than the maximum; else a normal item. Null, with
/// the failure logged, when the producer has nothing to draw from.
economy::Item* GenProductionItem(Producer& self, framework::Entity& peopleView);
/// A rare note without the roll and the cap, entered in the world's rare-note list.
economy::Item* GenRareItem(Producer& self, framework::Entity& peopleView);
economy::Item* GenItem(Producer& self, framework::Entity& peopleView);
/// Adds the production list with `itemId` (the first item for -1) unless the producer has one.
void AddProductionList(Producer& self, int32_t itemId);

} // namespace ProducerSystem

namespace ProducerComponentSystem {

[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const ProducerComponent& self);
[[nodiscard]] economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const ProducerComponent& self);
[[nodiscard]] Producer* GetChild(const ProducerComponent& self, int32_t configId);
[[nodiscard]] Producer* GetFirstChild(const ProducerComponent& self);
[[nodiscard]] Producer* GetNextUnlockChild(const ProducerComponent& self);
[[nodiscard]] Producer* GetLastUnlockChild(const ProducerComponent& self);
/// The chain predecessor (if any) is unlocked and the producer can be unlocked; false for an id that is
/// not in the list.
[[nodiscard]] bool CanUnlockChild(const ProducerComponent& self, int32_t configId);
bool UnlockChild(ProducerComponent& self, int32_t configId);
/// Unlocks the first producer and publishes UnlockFirstProducer with it.
void UnlockFirstChild(ProducerComponent& self);
/// Publishes UnlockFirstProducer again for a first producer that is available but not acknowledged.
void CheckFirstChildManual(ProducerComponent& self);
bool ActivateProducerRareItemFeature(ProducerComponent& self, int32_t id, int32_t value);
bool ActivateProducerCatAdFeature(ProducerComponent& self, int32_t id, int32_t value);
[[nodiscard]] bool IsProducerRareItemFeatureActivate(const ProducerComponent& self);
[[nodiscard]] bool IsProducerCatAdFeatureActivate(const ProducerComponent& self);

/// Calls `visit(producer)` for every producer of the list, in list order.
template <class Visit> void ForEachProducer(const ProducerComponent& self, Visit&& visit) {
    for (const auto& child : GetChildDict(self).dict) {
        framework::Entity* entity = child.value.Get();
        if (entity && framework::IsA<Producer>(*entity)) visit(static_cast<Producer&>(*entity));
    }
}

} // namespace ProducerComponentSystem

namespace WrapPeopleComponentSystem {

[[nodiscard]] bool CanAdd(const ProducerPeopleComponent& self);
/// One cat more, counted for the battle pass; callers test CanAdd first.
void Add(ProducerPeopleComponent& self);
void Reset(ProducerPeopleComponent& self);

} // namespace WrapPeopleComponentSystem

namespace ProductionListComponentSystem {

/// The first replacement is free; the n-th costs 2 (n - 1) gems.
[[nodiscard]] bool CanReplace(const ProductionListComponent& self);
void Replace(ProductionListComponent& self, int32_t itemId);
/// The replacement after a rewarded advertisement: no cost, no check.
void AdReplace(ProductionListComponent& self, int32_t itemId);

} // namespace ProductionListComponentSystem

namespace ProducerRareItemComponentSystem {

void OnInitialize(ProducerRareItemComponent& self, std::span<const int32_t> itemList,
                  std::span<const int32_t> rareItemList);
/// The line's rare notes are on, a draw falls below the rare-note chance and no cool-down runs.
[[nodiscard]] bool IsRareItem(const ProducerRareItemComponent& self);

} // namespace ProducerRareItemComponentSystem

namespace ProducerProductionSpeedUpComponentSystem {

/// Ends a running speed-up and the producer view's faster clock.
void Finish(ProducerProductionSpeedUpComponent& self);

} // namespace ProducerProductionSpeedUpComponentSystem

namespace FeatureActivate {

/// Step 12: the rare-note switch, then the cat-ad switch, of every line of the current world.
void ProducerRareItemFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

} // namespace production
