/*
 * Keeps one ownership flag per special production line and answers questions about it by row id.
 * The items sit in the family's ConfigIdChildDictComponent, filled from the table when the family
 * awakes. A grant raises the flag and publishes the world's id, and the event handler passes that
 * id to the conductor's system, so the item does not change the conductor itself. The conductor in
 * turn reads ownership back through IsPurchased.
 */
#include "game/offers/store/PremiumProductionLine.h"

#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/store/StoreItemHelper.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldSystem.h"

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
    // The dictionary returns a plain Entity, so the type is tested before the cast; an unknown id
    // and an item of another class both give null.
    framework::Entity* item = economy::ConfigIdChildDictComponentSystem::Get(GetChildDict(self), configId);
    return item && framework::IsA<SpecialProductionLineItem>(*item) ? static_cast<SpecialProductionLineItem*>(item)
                                                                    : nullptr;
}

bool SpecialProductionLineComponentSystem::CanShow(const SpecialProductionLineComponent& self) {
    // Worked out from the items on each call, because the answer changes with every grant and
    // every conductor unlocked.
    return StoreItemHelper::AnyItem<SpecialProductionLineItem>(
        GetChildDict(self),
        [](const SpecialProductionLineItem& item) { return SpecialProductionLineItemSystem::CanShow(item); });
}

bool SpecialProductionLineComponentSystem::IsPurchased(const framework::EntityScene& rootScene, int32_t configId) {
    const auto* family = InGameStoreComponentSystem::GetFamily<SpecialProductionLineComponent>(rootScene);
    const SpecialProductionLineItem* item = family ? GetChild(*family, configId) : nullptr;
    return item && item->hasPurchased;
}

bool SpecialProductionLineItemSystem::Purchase(SpecialProductionLineItem& self) {
    if (self.hasPurchased) return false;
    // Read before the flag is raised, so a row lookup that threw would leave the line unowned.
    const int32_t worldId = self.DocData().WorldId;
    // Must precede the event: its handler leads to the conductor, which asks IsPurchased for its
    // multiplier and skin and has to get true by then.
    self.hasPurchased = true;
    PublishOnScene(self, StoreSpecialProductionLineEvent{worldId});
    return true;
}

bool SpecialProductionLineItemSystem::CanShow(const SpecialProductionLineItem& self) {
    if (self.hasPurchased) return false;
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    const production::WorldComponent* worlds = scene ? production::WorldSystem::GetWorldComponent(*scene) : nullptr;
    // Any missing link from scene to conductor hides the offer. A row with WorldId 4 stays hidden
    // while world 4 does not exist or its conductor is locked, and shows on the first call after
    // the unlock.
    const production::World* world =
        worlds ? production::WorldComponentSystem::GetChild(*worlds, self.DocData().WorldId) : nullptr;
    const auto* conductor = world ? world->GetComponent<production::ProductionLineConductor>() : nullptr;
    return conductor && conductor->isUnlock;
}

std::string SpecialProductionLineItemSystem::GetOfferId(const SpecialProductionLineItem& self) {
    return OfferIdentity<config::TbSpecialProductionLine>(StoreItemHelper::ConfigIdOf(self));
}

async::Task<> StoreSpecialProductionLineEventRefresh::Run(framework::EntityScene& scene,
                                                          StoreSpecialProductionLineEvent a) {
    // The data is the WorldId that Purchase put into the event. Nothing is awaited, so the refresh
    // is done before the task completes.
    production::ProductionLineConductorSystem::RefreshSpecialProductionLine(scene, a.data);
    co_return;
}

void SpecialProductionLineComponentAwakeSystem::Awake(SpecialProductionLineComponent& self) {
    // The dictionary has to exist before the rows are added, and GetChildDict relies on it from
    // then on.
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<SpecialProductionLineItem>(
        dict, self, economy::LoadedTables().Get<config::TbSpecialProductionLine>());
}

} // namespace offers
