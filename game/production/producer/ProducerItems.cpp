// What a producer makes: normal items and rare notes, its production list with the chosen item, and the
// parts rebuilt at every start.

#include <string>

#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/ViewPort.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

// Draws an id from `list`; none, with the failure logged, when there is nothing to draw.
std::optional<int32_t> Draw(const framework::EntityRef<economy::WrapRandomChooseList>& list, const Producer& producer,
                            const char* what) {
    // The reference is resolved once; a list that no longer exists and a list with nothing to draw
    // both end as nullopt, with one error naming the producer's row id.
    const economy::WrapRandomChooseList* live = list.Get();
    std::optional<int32_t> id = live ? economy::WrapRandomChooseListSystem::Choose(*live) : std::nullopt;
    if (!id)
        framework::LogPrinter::Error("producer " + std::to_string(ProducerSystem::GetConfigId(producer)) + " has no " +
                                     what + " to make");
    return id;
}

// The people view owns the new item as its child, while the producer is only referenced through
// parentProducer. The price is left to the caller, so an item straight from here is not finished.
economy::Item& NewItem(Producer& producer, framework::Entity& peopleView, int32_t id) {
    economy::Item& item = peopleView.AddChild<economy::Item>(id);
    item.parentProducer = framework::EntityRef<framework::Entity>(producer);
    return item;
}

} // namespace

namespace ProducerSystem {

// The weighted lists are filled from the row here, so GenItem and GenRareItem can draw only after
// this has run; before it they find no component and return null.
void AddRuntimeComponent(Producer& self) {
    const config::DocProducer& row = self.DocData();
    auto& rare = self.AddComponent<ProducerRareItemComponent>();
    ProducerRareItemComponentSystem::OnInitialize(rare, row.ItemIdList, row.RareItemIdList);
    self.AddComponent<ProducerProductionSpeedUpComponent>();
    self.fiveUpgradeAdTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    self.catAdTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

// The rare-note roll comes first and the cap is read only after it succeeds, so a lucky roll in a
// full world falls through to a normal item. Once the rare branch is taken its result is final: a
// failed rare draw returns null and no normal item replaces it.
economy::Item* GenProductionItem(Producer& self, framework::Entity& peopleView) {
    const auto* rare = self.GetComponent<ProducerRareItemComponent>();
    if (rare && ProducerRareItemComponentSystem::IsRareItem(*rare)) {
        const World* world = GetWorld(self);
        const int32_t cap = economy::LoadedTables().Get<config::TbWorldConfig>()->MaxRareItem;
        // The comparison is strict: with MaxRareItem at 3, a count of 2 still allows a rare note
        // and a count of 3 does not.
        if (world && WorldSystem::GetRareItemCount(*world) < cap) return GenRareItem(self, peopleView);
    }
    return GenItem(self, peopleView);
}

// A missing component returns null without a log line, because Draw, which logs, is then not
// called.
economy::Item* GenRareItem(Producer& self, framework::Entity& peopleView) {
    const auto* rare = self.GetComponent<ProducerRareItemComponent>();
    const std::optional<int32_t> id = rare ? Draw(rare->rareItemRandomChooseList, self, "rare note") : std::nullopt;
    if (!id) return nullptr;
    economy::Item& item = NewItem(self, peopleView, *id);
    item.AddComponent<economy::RareItemComponent>();
    // Entering the note in the world's list is what makes it count towards the cap that
    // GenProductionItem tests. Without a world the note is still made, just not counted.
    if (World* world = GetWorld(self)) WorldSystem::AddRareItem(*world, item);
    item.price = ProducerIncome::GetIncome(self);
    return &item;
}

economy::Item* GenItem(Producer& self, framework::Entity& peopleView) {
    const auto* rare = self.GetComponent<ProducerRareItemComponent>();
    const std::optional<int32_t> id = rare ? Draw(rare->itemRandomChooseList, self, "item") : std::nullopt;
    if (!id) return nullptr;
    economy::Item& item = NewItem(self, peopleView, *id);
    // The price is the producer's income at the moment of making, by the same call a rare note
    // uses.
    item.price = ProducerIncome::GetIncome(self);
    return &item;
}

// An existing list is kept as it is, with its chosen item and replacement count, so repeated calls
// do no harm.
void AddProductionList(Producer& self, int32_t itemId) {
    if (self.GetComponent<ProductionListComponent>()) return;
    const auto& items = self.DocData().ItemIdList;
    // Any negative id selects the first item of the row. Unlock passes -1, and only after
    // HasItemsToMake has shown that the list has a first item.
    self.AddComponent<ProductionListComponent>(itemId >= 0 ? itemId : items.at(0));
}

} // namespace ProducerSystem

namespace ProductionListComponentSystem {
namespace {

// Gems go in the third field, and the second, which carries money, stays 0. After one replacement
// the price is 2, after three it is 6; the saturating product keeps a huge count from wrapping
// round.
config::CurrencyInfo ReplaceCost(const ProductionListComponent& self) {
    return {config::CurrencyType::Gem, 0, economy::Numeric::SaturatingMultiply(self.replaceTimes, 2)};
}

} // namespace

bool CanReplace(const ProductionListComponent& self) {
    return self.replaceTimes == 0 || economy::NumericHelper::CanCurrencyCost(ReplaceCost(self));
}

// Payment has to come before AdReplace, which raises replaceTimes: charging afterwards would take
// the price of the following replacement.
void Replace(ProductionListComponent& self, int32_t itemId) {
    if (!CanReplace(self)) return;
    // The first replacement is free, and the wallet refuses to take nothing.
    if (self.replaceTimes > 0) economy::NumericHelper::CostCurrency(ReplaceCost(self));
    AdReplace(self, itemId);
}

// Replacements by advertisement are counted too, so they use up the free one: after a single
// advertisement replacement replaceTimes is 1 and the next Replace costs 2 gems.
void AdReplace(ProductionListComponent& self, int32_t itemId) {
    self.itemId = itemId;
    self.itemReplacePriceIncrease += self.addValue;
    ++self.replaceTimes;
    auto* producer = self.GetParent<Producer>();
    if (!producer) return;
    // The new item id is already stored when the view restarts production, and the event follows
    // last, so its listeners find both steps done.
    economy::Views::Get().RestartProduction(*producer);
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(*producer))
        framework::EntityEventSystem::Instance()->Publish(
            *scene, ProducerReplaceItemEvent{framework::EntityRef<Producer>(*producer)});
}

} // namespace ProductionListComponentSystem

namespace ProducerRareItemComponentSystem {

// Each list is filled independently; one that does not resolve is skipped here and shows up later
// as a failed Draw.
void OnInitialize(ProducerRareItemComponent& self, std::span<const int32_t> itemList,
                  std::span<const int32_t> rareItemList) {
    if (auto* items = self.itemRandomChooseList.Get())
        economy::WrapRandomChooseListSystem::OnInitialize(*items, itemList);
    if (auto* notes = self.rareItemRandomChooseList.Get())
        economy::WrapRandomChooseListSystem::OnInitialize(*notes, rareItemList);
}

// The switch belongs to the line's producer list, not to the producer, and is tested before the
// random draw. The cool-down is tested after it, so a roll during a cool-down still uses up a
// random number.
bool IsRareItem(const ProducerRareItemComponent& self) {
    const auto* producer = self.GetParent<Producer>();
    const ProducerComponent* list = producer ? ProducerSystem::GetProducerComponent(*producer) : nullptr;
    if (!list || !ProducerComponentSystem::IsProducerRareItemFeatureActivate(*list)) return false;
    const float r = framework::RandomGenerator::RandFloat01();
    const economy::WrapCoolDownComponent* coolDown = self.coolDownComponent.Get();
    // With a chance of 0.05 a draw of 0.03 succeeds and one of 0.05 fails. A missing cool-down
    // component counts as no cool-down.
    return r < WorldIncome::GetRareItemProbability(*framework::EntitySceneHelper::DomainScene(self)) &&
           !(coolDown && coolDown->isCoolDown);
}

} // namespace ProducerRareItemComponentSystem

namespace ProducerProductionSpeedUpComponentSystem {

// Clearing speedUpTime as well as the flag lets the next speed-up count its full duration from
// zero.
void Finish(ProducerProductionSpeedUpComponent& self) {
    if (auto* producer = self.GetParent<Producer>()) economy::Views::Get().ResetDeltaTime(*producer);
    self.alreadySpeedUp = false;
    self.speedUpTime = 0;
}

} // namespace ProducerProductionSpeedUpComponentSystem

// Time is added only while a speed-up runs, and in scaled time. Without a time scale instance the
// count stands still and the speed-up goes on.
void ProducerProductionSpeedUpComponentUpdateSystem::Update(ProducerProductionSpeedUpComponent& self) {
    if (!self.alreadySpeedUp) return;
    if (const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance)
        self.speedUpTime += framework::TimeScaleComponentSystem::GetDeltaTime(*scale);
    // With a duration of 30, a count going from 29.9 to 30.1 ends the speed-up in that update; the
    // extra 0.1 is dropped by Finish.
    if (self.speedUpTime >= self.productionSpeedUpDuration) ProducerProductionSpeedUpComponentSystem::Finish(self);
}

} // namespace production
