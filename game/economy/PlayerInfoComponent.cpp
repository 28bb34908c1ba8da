/*
 * Balance changes follow one path: AddCurrency and Cost work out a new balance, a setter floors it
 * at 0 and stores it, and Announce then reports the change. Cost tests the type, the price and the
 * cover before it reaches a setter, so a refused cost leaves the wallet untouched. Awake and
 * Deserialize write the fields directly, so creating or repairing a wallet records no statistics
 * flag and sends no event.
 */
#include "game/economy/PlayerInfoComponent.h"

#include <algorithm>
#include <string>

#include "game/economy/GameStatsComponent.h"
#include "game/economy/Numeric.h"
#include "game/economy/WalletEvents.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StringFormat.h"
#include "game/framework/TimeInfo.h"

namespace economy {
namespace {

// The flag and the event of one balance change, on the wallet's scene.
template <class Event, class Value>
void Announce(PlayerInfoComponent& self, GameStatsType flag, double balance, Value newData) {
    // A wallet outside a scene keeps its new balance; only the announcement is skipped.
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    if (!scene) return;
    // The statistics get the stored balance, the event gets the value before the floor: SetGem
    // with -5 checks the flag with 0 and publishes -5. The flag comes first, so a listener to the
    // event finds it already checked.
    if (auto* stats = scene->GetComponent<GameStatsComponent>())
        GameStatsComponentSystem::CheckValue(*stats, flag, balance);
    framework::EntityEventSystem::Instance()->Publish(*scene, Event{newData});
}

std::string_view TypeName(CurrencyType type) {
    const auto name = config::EnumValueName(type);
    return name ? *name : std::string_view("an unknown currency");
}

// Cost needs this test because CanCost answers true for other types; without it such a cost would
// fall into the last branch of Cost and be taken from the musical coins.
bool IsWalletCurrency(CurrencyType type) {
    return type == CurrencyType::Money || type == CurrencyType::Gem || type == CurrencyType::MusicalCoin;
}

// A price the wallet takes: finite and not below 0. A negative cost would pay the player.
bool IsPrice(CurrencyInfo info) {
    // Money carries its amount in doubleValue, the other currencies in value, so the type decides
    // which field is tested. A price of 0 passes.
    if (info.type == CurrencyType::Money) return Numeric::IsMoneyAmount(info.doubleValue) && info.doubleValue >= 0;
    return info.value >= 0;
}

} // namespace

bool PlayerInfoComponentSystem::SetMoney(PlayerInfoComponent& self, double value) {
    // The test must come before the floor: std::max(0.0, NaN) gives 0.0, so a NaN let through
    // would empty the wallet.
    if (!Numeric::IsMoneyAmount(value)) {
        framework::LogPrinter::Error(framework::StringFormat::Format("money refused: {0} is not an amount", value));
        return false;
    }
    // Rounding half to even turns 2.5 into 2 and 3.5 into 4. The event below carries this rounded
    // value, which can be negative while the stored money is 0.
    const double rounded = Numeric::RoundHalfEven(value);
    self.money = std::max(0.0, rounded);
    Announce<MoneyRefreshEvent>(self, GameStatsType::HasGotMoney, self.money, rounded);
    return true;
}

void PlayerInfoComponentSystem::SetGem(PlayerInfoComponent& self, int32_t value) {
    self.gem = std::max(0, value);
    Announce<GemRefreshEvent>(self, GameStatsType::HasGotGem, self.gem, value);
}

void PlayerInfoComponentSystem::SetMusicalCoin(PlayerInfoComponent& self, int32_t value) {
    self.musicalCoin = std::max(0, value);
    Announce<MusicalCoinRefreshEvent>(self, GameStatsType::HasGotMusicalCoin, self.musicalCoin, value);
}

bool PlayerInfoComponentSystem::AddCurrency(PlayerInfoComponent& self, CurrencyInfo currencyInfo) {
    switch (currencyInfo.type) {
    case CurrencyType::Money: {
        // NaN and the infinities go to the setter, which refuses them; a finite amount whose sum overflows
        // stops at the largest double.
        const double amount = currencyInfo.doubleValue;
        // The sum is rounded, not the amount, so small fractions can vanish: 10 plus 0.5 is 10.5,
        // stored as 10, and a second 0.5 again leaves 10.
        return SetMoney(self, Numeric::IsMoneyAmount(amount) ? Numeric::SaturatingSum(self.money, amount) : amount);
    }
    case CurrencyType::Gem:
        // A negative amount is not refused here: 3 gems plus -5 gives -2, so 0 is stored and the
        // event carries -2.
        SetGem(self, Numeric::SaturatingAdd(self.gem, currencyInfo.value));
        return true;
    case CurrencyType::MusicalCoin:
        SetMusicalCoin(self, Numeric::SaturatingAdd(self.musicalCoin, currencyInfo.value));
        return true;
    default:
        return false;
    }
}

bool PlayerInfoComponentSystem::CanCost(const PlayerInfoComponent& self, CurrencyInfo currencyInfo) {
    switch (currencyInfo.type) {
    case CurrencyType::Money:
        // The price test guards the comparison, since an empty wallet would otherwise seem to
        // cover a cost of -5.
        return IsPrice(currencyInfo) && self.money >= currencyInfo.doubleValue;
    case CurrencyType::Gem:
        return IsPrice(currencyInfo) && self.gem >= currencyInfo.value;
    case CurrencyType::MusicalCoin:
        return IsPrice(currencyInfo) && self.musicalCoin >= currencyInfo.value;
    default:
        // Such a cost blocks nothing here, yet Cost returns false for the same type, so a true
        // answer promises a successful Cost only for the three wallet currencies.
        return true;
    }
}

bool PlayerInfoComponentSystem::Cost(PlayerInfoComponent& self, CurrencyInfo currencyInfo) {
    if (!IsWalletCurrency(currencyInfo.type)) return false;
    if (!IsPrice(currencyInfo)) {
        // Both fields are brought to double so that one message serves all currencies; an int32
        // converts exactly.
        const double amount = currencyInfo.type == CurrencyType::Money ? currencyInfo.doubleValue
                                                                       : static_cast<double>(currencyInfo.value);
        framework::LogPrinter::Error(framework::StringFormat::Format("cost refused: {0} {1} is not a price", amount,
                                                                     TypeName(currencyInfo.type)));
        return false;
    }
    // A balance that is too small is an ordinary answer and is not logged, unlike a bad price.
    if (!CanCost(self, currencyInfo)) return false;
    switch (currencyInfo.type) {
    case CurrencyType::Money:
        // The setter rounds what is left, so a fractional price is not taken exactly: 10 minus 0.5
        // is 9.5, stored as 10, while 10 minus 1.5 is 8.5, stored as 8.
        return SetMoney(self, self.money - currencyInfo.doubleValue);
    case CurrencyType::Gem:
        // The checks above put the price between 0 and the balance, so the subtraction can neither
        // overflow nor go negative.
        SetGem(self, self.gem - currencyInfo.value);
        return true;
    // Only MusicalCoin can arrive here, because other types left at the first test.
    default:
        SetMusicalCoin(self, self.musicalCoin - currencyInfo.value);
        return true;
    }
}

void PlayerInfoComponentAwakeSystem::Awake(PlayerInfoComponent& self) {
    self.money = LoadedTables().Get<config::TbCommonConfig>()->OriginMoney;
    self.gem = 0;
    self.musicalCoin = 0;
    self.languageType = 2;
    self.hasRate = false;
    self.lastLoginTime = framework::TimeHelper::ClientNowSeconds();
}

void PlayerInfoComponentDeserializeSystem::Deserialize(PlayerInfoComponent& self) {
    // The same rounding and floor as SetMoney, except that a NaN or infinite balance becomes 0
    // instead of being refused: 12.5 loads as 12, -7 as 0.
    const double money = Numeric::IsMoneyAmount(self.money) ? std::max(0.0, Numeric::RoundHalfEven(self.money)) : 0.0;
    const int32_t gem = std::max(0, self.gem);
    const int32_t musicalCoin = std::max(0, self.musicalCoin);
    // A NaN balance never equals itself, so it counts as changed.
    if (money == self.money && gem == self.gem && musicalCoin == self.musicalCoin) return;
    // Logged before the fields are overwritten, while they still hold the saved values.
    framework::LogPrinter::Error(
        framework::StringFormat::Format("the saved wallet held {0} money, {1} gems and {2} musical coins; now {3}, {4} "
                                        "and {5}",
                                        self.money, self.gem, self.musicalCoin, money, gem, musicalCoin));
    self.money = money;
    self.gem = gem;
    self.musicalCoin = musicalCoin;
}

} // namespace economy
