/*
 * Sells time on one shared boost timer for gems. A purchased item finds its family through its
 * parent, and the family takes the payment and adds the row's duration to the timer. From there
 * the timer decides: GetValue reads whether it runs, each tick counts it down, and the tick that
 * ends it publishes the stop event.
 */
#include "game/offers/store/ProfitBoostComponent.h"

#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/store/StoreItemHelper.h"

namespace offers {
namespace {

// Used for both the wallet test and the payment, so the two agree on currency and amount.
economy::CurrencyInfo Gems(int32_t amount) {
    return {economy::CurrencyType::Gem, 0, amount};
}

} // namespace

const config::DocProfitBoost& ProfitBoostPurchaseItem::DocData() const {
    return economy::LoadedTables().Get<config::TbProfitBoost>().Get(configId);
}

int32_t ProfitBoostComponentSystem::GetValue(const ProfitBoostComponent& self) {
    const economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    // Further purchases add time, not strength: the value stays 2 however many were made.
    return timer && timer->hasTimer ? 2 : 1;
}

void ProfitBoostComponentSystem::ContinueAction(ProfitBoostComponent& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Continue(*timer, framework::TimerInvokeType::StoreProfitBoostAction);
}

// Does not touch the timer, which has already ended itself when the tick handler calls this.
void ProfitBoostComponentSystem::FinishAction(ProfitBoostComponent& self) {
    PublishOnScene(self, ProfitBoostStopActionEvent{});
}

bool ProfitBoostComponentSystem::Purchase(ProfitBoostComponent& self, ProfitBoostPurchaseItem& item) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    const config::DocProfitBoost& row = item.DocData();
    const config::DocReward* duration =
        StoreItemHelper::CheckedFirstReward(row.RewardSet, OfferIdentity<config::TbProfitBoost>(row.Id));
    // CostCurrency takes the gems, so it comes last: the earlier tests cut the condition short,
    // and nothing is paid when there is no timer to lengthen or no duration to add.
    if (!timer || !duration || !economy::NumericHelper::CostCurrency(Gems(row.Price))) return false;
    // Count is in seconds and the timer in milliseconds: a Count of 1800 adds 1800000. With 600000
    // left on a running boost that makes 2400000 and no start event; the event goes out only when
    // the boost starts anew. Either way the purchase returns true.
    if (economy::WrapRepeatedRestTimerSystem::AddRestTimeAndCheckStart(
            *timer, framework::TimerInvokeType::StoreProfitBoostAction,
            economy::Numeric::SecondsToMilliseconds(duration->Count), self))
        PublishOnScene(self, ProfitBoostStartActionEvent{});
    return true;
}

bool ProfitBoostPurchaseItemSystem::CanPurchase(const ProfitBoostPurchaseItem& self) {
    return economy::NumericHelper::CanCurrencyCost(Gems(self.DocData().Price));
}

int32_t ProfitBoostPurchaseItemSystem::GetRewardValue(const ProfitBoostPurchaseItem& self) {
    return self.DocData().RewardSet.GetFirstReward().Count;
}

bool ProfitBoostPurchaseItemSystem::Purchase(ProfitBoostPurchaseItem& self) {
    auto* family = self.GetParent<ProfitBoostComponent>();
    // CanPurchase only looks at the wallet; the gems are taken once, in the family's Purchase,
    // whose own result is returned.
    if (!family || !CanPurchase(self)) return false;
    return ProfitBoostComponentSystem::Purchase(*family, self);
}

void ProfitBoostComponentAwakeSystem::Awake(ProfitBoostComponent& self) {
    self.actionTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<ProfitBoostPurchaseItem>(
        dict, self, economy::LoadedTables().Get<config::TbProfitBoost>());
}

void ProfitBoostComponentDeserializeSystem::Deserialize(ProfitBoostComponent& self) {
    // The timer shares the children list with the purchase items, so it is picked out by type.
    self.actionTimer = economy::LastChildOf<economy::WrapRepeatedRestTimer>(self);
    // Unlike the first-charge package, an expired boost is not settled here: it is left to the
    // first tick, so that its end publishes the stop event by the same path as in play.
    ProfitBoostComponentSystem::ContinueAction(self);
}

void ProfitBoostComponentActionTimer::Run(ProfitBoostComponent* self) {
    economy::WrapRepeatedRestTimer* timer = self ? self->actionTimer.Get() : nullptr;
    if (timer && economy::WrapRepeatedRestTimerSystem::Run(*timer)) ProfitBoostComponentSystem::FinishAction(*self);
}

} // namespace offers
