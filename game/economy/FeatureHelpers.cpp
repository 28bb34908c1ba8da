/*
 * Joins the wallet to the state of single feature components. Each paid step runs its own Can
 * check, which covers both the balance and the component's state, and then pays and changes the
 * state with no further test. The result of CostCurrency is not used, because it is false for a
 * cost of type None, which still counts as payable and so makes the step free.
 */
#include "game/economy/FeatureHelpers.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/NumericHelper.h"

namespace economy {

namespace WrapUnlockComponentSystem {

bool IsUnlock(const framework::Entity& thing) {
    const WrapUnlockComponent* unlock = thing.GetComponent<WrapUnlockComponent>();
    return unlock && unlock->isUnlock;
}

// The wallet is asked first, so a root scene without a PlayerInfoComponent throws here even when
// the thing is already unlocked.
bool CanUnlock(const WrapUnlockComponent& self, const config::CurrencyInfo& currencyInfo) {
    return NumericHelper::CanCurrencyCost(currencyInfo) && CanUnlock(self);
}

bool Unlock(WrapUnlockComponent& self, framework::Entity& parent) {
    if (self.isUnlock) return false;
    // Set before the index is touched, because IsUnlock, the index's test, reads this flag.
    self.isUnlock = true;
    framework::Entity* thing = self.Parent();
    const auto* dict = parent.GetComponent<ConfigIdChildDictComponent>();
    auto* index = dict ? dict->GetComponent<ConfigIdUnlockChildDictComponent>() : nullptr;
    // A parent without the dictionary or its unlock index is no failure: the thing is unlocked all
    // the same, only not indexed.
    if (thing && index) ConfigIdUnlockChildDictComponentSystem::AddToDict(*index, *thing);
    return true;
}

bool Unlock(WrapUnlockComponent& self, framework::Entity& parent, const config::CurrencyInfo& currencyInfo) {
    if (!CanUnlock(self, currencyInfo)) return false;
    // Cannot return false here, since CanUnlock has just found the flag clear.
    Unlock(self, parent);
    NumericHelper::CostCurrency(currencyInfo);
    return true;
}

} // namespace WrapUnlockComponentSystem

namespace AvailableHelper {

bool CanAvailableByCurrency(const AvailableComponent& self) {
    return NumericHelper::CanCurrencyCost(self.currencyInfo) && !self.isAvailable;
}

bool AvailableByCurrency(AvailableComponent& self) {
    if (!CanAvailableByCurrency(self)) return false;
    // The price is the component's own, charged before Available runs, so the amount taken is the
    // one just checked.
    NumericHelper::CostCurrency(self.currencyInfo);
    AvailableComponentSystem::Available(self);
    return true;
}

} // namespace AvailableHelper

namespace LevelHelper {

bool CanLevelUp(const WrapLevelComponent& self, const config::CurrencyInfo& currencyInfo) {
    return NumericHelper::CanCurrencyCost(currencyInfo) && WrapLevelComponentSystem::CanLevelUp(self);
}

bool LevelUp(WrapLevelComponent& self, const config::CurrencyInfo& currencyInfo) {
    if (!CanLevelUp(self, currencyInfo)) return false;
    NumericHelper::CostCurrency(currencyInfo);
    WrapLevelComponentSystem::DoLevelUp(self);
    return true;
}

} // namespace LevelHelper

namespace ResetHelper {

bool CanReset(const WrapResetComponent& self, const config::CurrencyInfo& currencyInfo) {
    return NumericHelper::CanCurrencyCost(currencyInfo) && WrapResetComponentSystem::IsRequiredReset(self);
}

bool Reset(WrapResetComponent& self, const config::CurrencyInfo& currencyInfo) {
    if (!CanReset(self, currencyInfo)) return false;
    NumericHelper::CostCurrency(currencyInfo);
    WrapResetComponentSystem::DoReset(self);
    return true;
}

} // namespace ResetHelper

} // namespace economy
