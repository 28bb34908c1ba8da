#pragma once

// Three families of the store bought with musical coins, each item a limited number of times a day: the
// alarm-clock items and the prop items grant their row's reward set; the random live gift hands the
// purchase to the live-gift model through its MusicCoinRandomGiftEvent. Each item counts the purchases LEFT
// today in `claimedRewardTimes`, from the row's MaxTimes down to 0, restored at the daily boundary. A
// purchase with none left is refused, so the count never goes below 0.
//
// Sections: the entities and their saved members; the systems; lifecycle systems.

#include <cstdint>

#include "game/config/ResearchConfig.h"
#include "game/config/StoreConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// One item per TbAlarmClockPurchase row, a child of AlarmClockTradeComponent.
class AlarmClockTradePurchaseItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2035;

    int32_t claimedRewardTimes = 0; // purchases left today

    [[nodiscard]] const config::DocAlarmClockPurchase& DocData() const;
};

class AlarmClockTradeComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2034;
};

/// One item per TbMusicalCoinShop row, a child of PropTradeComponent.
class PropTradePurchaseItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2037;

    int32_t claimedRewardTimes = 0;

    [[nodiscard]] const config::DocMusicalCoinShop& DocData() const;
};

class PropTradeComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2036;
};

/// The random gift: a single offer of the store, TbRandomGift row TbStoreConfig.RandomGiftId.
class RandomGiftComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2038;

    int32_t claimedRewardTimes = 0;

    [[nodiscard]] const config::DocRandomGift& DocData() const;
};

// -- The systems -------------------------------------------------------------------------------------------
// Each family has the same four operations:
// - CanPurchase: the wallet's musical coins are at least the row's Price.
// - CanClaimReward: purchases are left today.
// - Purchase: false, and nothing changes, without purchases left, without the coins, or with an empty reward
//   set; otherwise one purchase less and the Price paid, then the alarm-clock and prop items grant every
//   reward of their set (RewardHelper.GetRewards) and the random gift publishes MusicCoinRandomGiftEvent.
// - ResetRewardTimes: the daily reset to the row's MaxTimes, with the family's refresh event.

namespace AlarmClockTradeComponentSystem {
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const AlarmClockTradeComponent& self);
} // namespace AlarmClockTradeComponentSystem

namespace PropTradeComponentSystem {
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const PropTradeComponent& self);
} // namespace PropTradeComponentSystem

namespace AlarmClockTradePurchaseItemSystem {
[[nodiscard]] bool CanPurchase(const AlarmClockTradePurchaseItem& self);
[[nodiscard]] bool CanClaimReward(const AlarmClockTradePurchaseItem& self);
bool Purchase(AlarmClockTradePurchaseItem& self);
/// AlarmClockTradePurchaseItemDailyTimesRefreshEvent.
void ResetRewardTimes(AlarmClockTradePurchaseItem& self);
} // namespace AlarmClockTradePurchaseItemSystem

namespace PropTradePurchaseItemSystem {
[[nodiscard]] bool CanPurchase(const PropTradePurchaseItem& self);
[[nodiscard]] bool CanClaimReward(const PropTradePurchaseItem& self);
bool Purchase(PropTradePurchaseItem& self);
/// PropTradePurchaseItemDailyTimesRefreshEvent.
void ResetRewardTimes(PropTradePurchaseItem& self);
} // namespace PropTradePurchaseItemSystem

namespace RandomGiftComponentSystem {
[[nodiscard]] bool CanPurchase(const RandomGiftComponent& self);
[[nodiscard]] bool CanClaimReward(const RandomGiftComponent& self);
bool Purchase(RandomGiftComponent& self);
/// RandomGiftComponentDailyTimesRefreshEvent.
void ResetRewardTimes(RandomGiftComponent& self);
} // namespace RandomGiftComponentSystem

// -- Lifecycle ---------------------------------------------------------------------------------------------

/// A new family: the dictionary and one item per row, in row order.
class AlarmClockTradeComponentAwakeSystem final : public framework::AwakeSystem<AlarmClockTradeComponent> {
protected:
    void Awake(AlarmClockTradeComponent& self) override;
};

class PropTradeComponentAwakeSystem final : public framework::AwakeSystem<PropTradeComponent> {
protected:
    void Awake(PropTradeComponent& self) override;
};

/// Creation argument: the row id. The purchases start at the row's MaxTimes.
class AlarmClockTradePurchaseItemAwakeSystem final
    : public framework::AwakeSystem<AlarmClockTradePurchaseItem, int32_t> {
protected:
    void Awake(AlarmClockTradePurchaseItem& self, const int32_t& configId) override;
};

class PropTradePurchaseItemAwakeSystem final : public framework::AwakeSystem<PropTradePurchaseItem, int32_t> {
protected:
    void Awake(PropTradePurchaseItem& self, const int32_t& configId) override;
};

class RandomGiftComponentAwakeSystem final : public framework::AwakeSystem<RandomGiftComponent> {
protected:
    void Awake(RandomGiftComponent& self) override;
};

} // namespace offers

namespace offers::detail {
template <class T>
inline constexpr auto kCoinPricedItemMembers =
    std::tuple{framework::EntityMember::componentsDB, &T::claimedRewardTimes, framework::EntityMember::childrenDB,
               framework::EntityMember::Id};
inline constexpr auto kCoinFamilyMembers =
    std::tuple{framework::EntityMember::componentsDB, framework::EntityMember::childrenDB, framework::EntityMember::Id};
} // namespace offers::detail

template <> struct framework::SaveLayout<offers::AlarmClockTradePurchaseItem> {
    static constexpr auto members = offers::detail::kCoinPricedItemMembers<offers::AlarmClockTradePurchaseItem>;
};
template <> struct framework::SaveLayout<offers::PropTradePurchaseItem> {
    static constexpr auto members = offers::detail::kCoinPricedItemMembers<offers::PropTradePurchaseItem>;
};
template <> struct framework::SaveLayout<offers::RandomGiftComponent> {
    static constexpr auto members = offers::detail::kCoinPricedItemMembers<offers::RandomGiftComponent>;
};
template <> struct framework::SaveLayout<offers::AlarmClockTradeComponent> {
    static constexpr auto members = offers::detail::kCoinFamilyMembers;
};
template <> struct framework::SaveLayout<offers::PropTradeComponent> {
    static constexpr auto members = offers::detail::kCoinFamilyMembers;
};
