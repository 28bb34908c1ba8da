/*
 * Books what each pocket gains and loses and announces it as events. Items enter through Add,
 * whose PocketGainItemEvent comes back to the handler at the end, which turns the backpack active.
 * They leave through Use, or through UseAndPay, which prices them first. Pockets are found through
 * the dictionary that Awake adds, so the lookups throw on a backpack without one. Table rows are
 * looked up by id at each use, not kept in the pocket.
 */
#include "game/economy/BackpackComponent.h"

#include <stdexcept>
#include <string>

#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"

namespace economy {
namespace {

// An entity outside any scene publishes nothing, without an error; the change that led to the
// event stands.
void Publish(const framework::Entity& source, const auto& event) {
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(source))
        framework::EntityEventSystem::Instance()->Publish(*scene, event);
}

} // namespace

const config::DocBackpack& Pocket::DocData() const {
    return LoadedTables().Get<config::TbBackpack>().Get(configId);
}

const config::DocItem& Pocket::DocItem() const {
    return LoadedTables().Get<config::TbItem>().Get(configId);
}

// -- BackpackComponentSystem -----------------------------------------------------------------------------------

bool BackpackComponentSystem::FeatureActivate(BackpackComponent& self) {
    // `active` is saved, so a backpack activated in an earlier session stops here and does not
    // publish the event again.
    if (self.active) return false;
    self.active = true;
    Publish(self, BackpackFeatureActiveEvent{});
    return true;
}

ConfigIdChildDictComponent& BackpackComponentSystem::GetChildDict(const BackpackComponent& self) {
    auto* dict = self.GetComponent<ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("the backpack has no pockets");
    return *dict;
}

Pocket* BackpackComponentSystem::GetChild(const BackpackComponent& self, int32_t configId) {
    framework::Entity* child = ConfigIdChildDictComponentSystem::Get(GetChildDict(self), configId);
    // Null covers an unknown id, a reference that no longer resolves and a child of another class.
    // The type test has to come first, because static_cast checks nothing.
    return child && framework::IsA<Pocket>(*child) ? static_cast<Pocket*>(child) : nullptr;
}

Pocket* BackpackComponentSystem::GetChildByType(const BackpackComponent& self, config::ERewardType type) {
    for (const auto& entry : GetChildDict(self).dict) {
        framework::Entity* child = entry.value.Get();
        if (!child || !framework::IsA<Pocket>(*child)) continue;
        auto& pocket = static_cast<Pocket&>(*child);
        // The type is in the row, not in the pocket, so a pocket whose row is missing makes the
        // search throw instead of being passed over.
        if (pocket.DocData().Type == type) return &pocket;
    }
    return nullptr;
}

bool BackpackComponentSystem::HasRedDot(const BackpackComponent& self) {
    for (const auto& entry : GetChildDict(self).dict) {
        const framework::Entity* child = entry.value.Get();
        if (child && framework::IsA<Pocket>(*child) && static_cast<const Pocket&>(*child).count > 0) return true;
    }
    return false;
}

// -- PocketSystem ------------------------------------------------------------------------------------------------

void PocketSystem::Add(Pocket& self, int32_t v) {
    if (v < 0) {
        framework::LogPrinter::Error("pocket " + std::to_string(self.configId) + " refuses a gain of " +
                                     std::to_string(v) + " items");
        return;
    }
    // The count changes before the events go out, so they announce a finished gain. 2147483640 +
    // 10 stops at 2147483647; a count wrapped below 0 would make Use refuse every amount.
    self.count = Numeric::SaturatingAdd(self.count, v);
    if (self.DocData().Type == config::ERewardType::AdTicket) Publish(self, PocketGainAdTicketEvent{});
    Publish(self, PocketGainItemEvent{});
}

bool PocketSystem::Use(Pocket& self, int32_t v) {
    // With a count of 3, taking 3 leaves 0, while 4 and 0 are refused. Without the lower bound, a
    // `v` of -2 would raise the count to 5.
    if (v < 1 || v > self.count) return false;
    self.count -= v;
    Publish(self, PocketUseEvent{framework::EntityRef<Pocket>(self)});
    return true;
}

bool PocketSystem::CanUse(const Pocket& self) {
    return self.count > 0;
}

double PocketSystem::GetValue(const Pocket& self, int32_t count) {
    // Income is read at the moment of the call, so the worth of an item moves with it: at 50 a
    // second, a RewardValue of 600 and 2 items, 50 * 600 * 2 = 60000.
    return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
               NumericalCalculationComponent::Required()) *
           self.DocData().RewardValue * count;
}

int32_t PocketSystem::GetGemValue(const Pocket&, int32_t count) {
    return Numeric::SaturatingMultiply(count, LoadedTables().Get<config::TbCommonConfig>()->AdTicketGemValue);
}

bool PocketSystem::UseAndPay(Pocket& self, int32_t count) {
    // The worth is taken before the items go, so a failure on the way never loses them unpaid; nothing
    // the use changes enters it.
    const config::ERewardType type = self.DocData().Type;
    CurrencyInfo pay;
    if (type == config::ERewardType::AdTicket) pay = {CurrencyType::Gem, 0, GetGemValue(self, count)};
    if (type == config::ERewardType::AlarmClock) pay = {CurrencyType::Money, GetValue(self, count), 0};
    // Use alone checks the count, so a refused count has already been priced and the price is
    // dropped here. PocketUseEvent is published inside this call, before the currency is added.
    if (!Use(self, count)) return false;
    if (pay.type != CurrencyType::None) NumericHelper::AddCurrency(pay);
    return true;
}

// -- Lifecycle and handlers ----------------------------------------------------------------------------------

void BackpackComponentAwakeSystem::Awake(BackpackComponent& self) {
    auto& dict = self.AddComponent<ConfigIdChildDictComponent>();
    // The dictionary has to exist before this fills it. The pockets become children of the
    // backpack itself, because after a load the dictionary is refilled from its owner's children.
    ConfigIdChildDictComponentSystem::AddEveryRow<Pocket>(dict, self, LoadedTables().Get<config::TbBackpack>());
    WrapFeatureComponentFactory::NewComponent(self, LoadedTables().Get<config::TbBackpackConfig>()->BackpackFeatureId);
}

async::Task<> PocketGainItemEventBackpackActive::Run(framework::EntityScene& scene, PocketGainItemEvent) {
    if (auto* backpack = scene.GetComponent<BackpackComponent>()) BackpackComponentSystem::FeatureActivate(*backpack);
    co_return;
}

} // namespace economy
