/*
 * Forwards balance reads, checks, payments and grants to the PlayerInfoComponent of the root
 * scene. The component is looked up anew on every call, so no pointer to it outlives a change of
 * scene.
 */
#include "game/economy/NumericHelper.h"

#include <stdexcept>

#include "game/economy/PlayerInfoComponent.h"
#include "game/framework/Root.h"

namespace economy::NumericHelper {
namespace {

PlayerInfoComponent& Wallet() {
    const framework::Root* root = framework::Root::Instance();
    // A missing root, scene or component all end as null, so one test below covers the three
    // cases.
    PlayerInfoComponent* wallet = root && root->Scene() ? root->Scene()->GetComponent<PlayerInfoComponent>() : nullptr;
    if (!wallet) throw std::logic_error("the root scene has no PlayerInfoComponent");
    return *wallet;
}

} // namespace

double GetMoney() {
    return Wallet().money;
}

int32_t GetGem() {
    return Wallet().gem;
}

int32_t GetMusicalCoin() {
    return Wallet().musicalCoin;
}

bool CanCurrencyCost(CurrencyInfo currencyInfo) {
    return PlayerInfoComponentSystem::CanCost(Wallet(), currencyInfo);
}

bool CostCurrency(CurrencyInfo currencyInfo) {
    return PlayerInfoComponentSystem::Cost(Wallet(), currencyInfo);
}

void AddCurrency(CurrencyInfo currencyInfo) {
    PlayerInfoComponentSystem::AddCurrency(Wallet(), currencyInfo);
}

} // namespace economy::NumericHelper
