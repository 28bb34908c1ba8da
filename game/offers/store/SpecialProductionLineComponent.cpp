/*
 * Offers production lines that can each be bought once, with one item per row of the config table.
 * Awake gives the family a dictionary and fills it from the table; lookups go through that
 * dictionary by row id, and an item reaches its row again through the id it carries. A purchase
 * sets the item's flag and publishes the row's WorldId on the scene.
 */
#include "game/offers/store/SpecialProductionLineComponent.h"

#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/store/StoreItemHelper.h"

namespace offers {

const config::DocSpecialProductionLine& SpecialProductionLineItem::DocData() const {
    return economy::LoadedTables().Get<config::TbSpecialProductionLine>().Get(StoreItemHelper::ConfigIdOf(*this));
}

economy::ConfigIdChildDictComponent&
SpecialProductionLineComponentSystem::GetChildDict(const SpecialProductionLineComponent& self) {
    return StoreItemHelper::ChildDictOf(self);
}

SpecialProductionLineItem* SpecialProductionLineComponentSystem::GetChild(const SpecialProductionLineComponent& self,
                                                                          int32_t configId) {
    framework::Entity* item = economy::ConfigIdChildDictComponentSystem::Get(GetChildDict(self), configId);
    // A missing entry and an entity of another type both give null, so callers need one test.
    return item && framework::IsA<SpecialProductionLineItem>(*item) ? static_cast<SpecialProductionLineItem*>(item)
                                                                    : nullptr;
}

bool SpecialProductionLineItemSystem::Purchase(SpecialProductionLineItem& self) {
    if (self.hasPurchased) return false;
    // Read before the flag changes: ConfigIdOf throws for an item without a row id, which then
    // stays unpurchased.
    const int32_t worldId = self.DocData().WorldId;
    // Set before the event goes out, so a handler that calls Purchase again gets false.
    self.hasPurchased = true;
    PublishOnScene(self, StoreSpecialProductionLineEvent{worldId});
    return true;
}

std::string SpecialProductionLineItemSystem::GetOfferId(const SpecialProductionLineItem& self) {
    return OfferIdentity<config::TbSpecialProductionLine>(StoreItemHelper::ConfigIdOf(self));
}

void SpecialProductionLineComponentAwakeSystem::Awake(SpecialProductionLineComponent& self) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<SpecialProductionLineItem>(
        dict, self, economy::LoadedTables().Get<config::TbSpecialProductionLine>());
}

} // namespace offers
