/*
 * Builds one gem-priced offer per TbTimeWrap row and, on purchase, swaps the gems for a lump of
 * money. An offer stores just its row id, so its price and its seconds are read from the loaded
 * table at each call, and a changed row takes effect without touching the save.
 */
#include "game/economy/TimeWrapComponent.h"

#include <stdexcept>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"

namespace economy {

const config::DocTimeWrap& TimeWrapPurchaseItem::DocData() const {
    const auto* id = GetComponent<ConfigIdComponent>();
    if (!id) throw std::logic_error("a time-warp offer without its row id");
    return LoadedTables().Get<config::TbTimeWrap>().Get(id->configId);
}

ConfigIdChildDictComponent& TimeWrapComponentSystem::GetChildDict(const TimeWrapComponent& self) {
    auto* dict = self.GetComponent<ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("the time warps have no offers");
    return *dict;
}

bool TimeWrapPurchaseItemSystem::CanPurchase(const TimeWrapPurchaseItem& self) {
    return NumericHelper::GetGem() >= self.DocData().Price;
}

double TimeWrapPurchaseItemSystem::GetRewardValue(const TimeWrapPurchaseItem& self) {
    // The Count of the first reward is read as seconds, and further rewards in the set are
    // ignored. An income of 50 per second and a Count of 3600 give 180000.
    return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
               NumericalCalculationComponent::Required()) *
           self.DocData().RewardSet.GetFirstReward().Count;
}

bool TimeWrapPurchaseItemSystem::Purchase(TimeWrapPurchaseItem& self) {
    // Checked here as well, so a caller that skipped CanPurchase cannot spend gems the wallet
    // lacks.
    if (!CanPurchase(self)) return false;
    // The gems do not enter the income, so the worth is the same before the payment as after it; taking it
    // first means an offer that cannot be valued fails before the gems go.
    const double money = GetRewardValue(self);
    NumericHelper::CostCurrency({CurrencyType::Gem, 0, self.DocData().Price});
    NumericHelper::AddCurrency({CurrencyType::Money, money, 0});
    return true;
}

void TimeWrapComponentAwakeSystem::Awake(TimeWrapComponent& self) {
    // The dictionary has to exist first, because the offers are entered in it as they are created.
    auto& dict = self.AddComponent<ConfigIdChildDictComponent>();
    ConfigIdChildDictComponentSystem::AddEveryRow<TimeWrapPurchaseItem>(dict, self,
                                                                        LoadedTables().Get<config::TbTimeWrap>());
}

} // namespace economy
