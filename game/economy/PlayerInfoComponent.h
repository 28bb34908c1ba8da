#pragma once

// The wallet: the player's money, gems and musical coins, a component of the root scene. The setters of
// PlayerInfoComponentSystem are the only writers of the three balances after creation; each normalises the
// value, records the currency's statistics flag and publishes one refresh event.

#include <cstdint>

#include "game/economy/CurrencyInfo.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class PlayerInfoComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 9006;

    double money = 0; // a whole number, never below 0
    int32_t gem = 0;  // never below 0
    int32_t musicalCoin = 0;

    // Saved with the wallet, read by no rule: the settings live in SettingComponent, the offline clock in
    // RoleComponent.
    int32_t languageType = 0;
    int64_t lastLoginTime = 0; // UTC seconds of the creation
    bool hasRate = false;
    bool musicOn = true;
    bool soundOn = true;
    bool vibrationOn = true;
};

namespace PlayerInfoComponentSystem {

/// Money := max(0, `value` rounded half to even); then the flag HasGotMoney and MoneyRefreshEvent with the
/// rounded value. A NaN or infinite value is refused and logged: false, nothing changes, nothing is sent.
bool SetMoney(PlayerInfoComponent& self, double value);
/// Gems := max(0, `value`); then HasGotGem and GemRefreshEvent with `value`.
void SetGem(PlayerInfoComponent& self, int32_t value);
/// Musical coins := max(0, `value`); then HasGotMusicalCoin and MusicalCoinRefreshEvent with `value`.
void SetMusicalCoin(PlayerInfoComponent& self, int32_t value);

/// Adds the amount through the setter (money is rounded after the sum, gems and coins saturate); true for
/// Money, Gem and MusicalCoin, false for any other type and for a money amount that is NaN or infinite.
bool AddCurrency(PlayerInfoComponent& self, CurrencyInfo currencyInfo);
/// Whether the balance covers the amount; true for None and any other type. A negative or non-finite
/// amount is never affordable.
[[nodiscard]] bool CanCost(const PlayerInfoComponent& self, CurrencyInfo currencyInfo);
/// Takes the amount through the setter when the balance covers it; false (nothing changes, nothing is
/// sent) otherwise, for None and any other type, and for a negative or non-finite amount, which is logged.
bool Cost(PlayerInfoComponent& self, CurrencyInfo currencyInfo);

} // namespace PlayerInfoComponentSystem

/// A new game's wallet: the starting money of TbCommonConfig, nothing else; no rounding, flag or event.
class PlayerInfoComponentAwakeSystem final : public framework::AwakeSystem<PlayerInfoComponent> {
protected:
    void Awake(PlayerInfoComponent& self) override;
};

/// A loaded wallet whose saved balances are not balances (NaN, infinite, fractional or negative money,
/// negative gems or coins) is repaired and the repair logged, so no rule ever meets such a value.
class PlayerInfoComponentDeserializeSystem final : public framework::DeserializeSystem<PlayerInfoComponent> {
protected:
    void Deserialize(PlayerInfoComponent& self) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::PlayerInfoComponent> {
    using C = economy::PlayerInfoComponent;
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               &C::money,
                                               &C::gem,
                                               &C::musicalCoin,
                                               &C::languageType,
                                               &C::lastLoginTime,
                                               &C::hasRate,
                                               &C::musicOn,
                                               &C::soundOn,
                                               &C::vibrationOn};
};
