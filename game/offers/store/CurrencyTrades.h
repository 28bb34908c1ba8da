#pragma once

// The gem trade and the musical-coin trade, two families of the store built alike. Each has one ad item,
// which gives its row's first-reward Count of its currency for a watched rewarded ad a limited number of
// times a day, and a list of packs granted through the grant road, which add their first-reward Count of the
// currency, twice that the first time each pack is granted, whatever the reward's own type. The gem ad item
// also runs a wait timer after each claim, by which the main screen hides its gem-ad button for a while.
//
// Sections: the entities and their saved members; the gem trade's systems; the musical-coin trade's;
// lifecycle systems and the wait timer's handler.

#include <cstdint>
#include <string>

#include "game/config/AdOfferConfig.h"
#include "game/config/StoreConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// A component of GemTradeComponent, with configuration id 1 in its ConfigIdComponent.
class GemTradeAdItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2012;

    int32_t claimedRewardTimes = 0;                                   // claims left today
    framework::EntityRef<economy::WrapRepeatedRestTimer> actionTimer; // the wait after a claim, its own child

    /// The TbGemAd row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocGemAd& DocData() const;
};

/// One pack per TbGemPurchase row, a child of GemTradeComponent.
class GemTradePurchaseItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2014;

    bool isFirstPurchase = true; // until the pack is granted the first time

    [[nodiscard]] const config::DocGemPurchase& DocData() const;
};

/// A component of the store: the gem ad item as its component, the packs in its ConfigIdChildDictComponent.
class GemTradeComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2013;
};

/// A component of MusicalCoinTradeComponent, with configuration id 1; it has no wait timer.
class MusicalCoinTradeAdItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2032;

    int32_t claimedRewardTimes = 0;

    [[nodiscard]] const config::DocMusicalCoinAd& DocData() const;
};

class MusicalCoinTradePurchaseItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2033;

    bool isFirstPurchase = true;

    [[nodiscard]] const config::DocMusicalCoinPurchase& DocData() const;
};

class MusicalCoinTradeComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2031;
};

// -- The gem trade -----------------------------------------------------------------------------------------

namespace GemTradeComponentSystem {

/// The packs by row id; fails with std::logic_error when the family has none.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const GemTradeComponent& self);

} // namespace GemTradeComponentSystem

namespace GemTradeAdItemSystem {

[[nodiscard]] inline bool CanClaimReward(const GemTradeAdItem& self) {
    return self.claimedRewardTimes > 0;
}
/// The first reward's Count; fails with std::out_of_range for an empty reward set.
[[nodiscard]] int32_t GetRewardValue(const GemTradeAdItem& self);
[[nodiscard]] bool HasTimer(const GemTradeAdItem& self);
/// The grant for one watched ad: one claim less, the wait timer started or lengthened, the first reward's
/// Count in gems, GemTradeAdItemClaimRewardEvent. False, and nothing changes, with no claims left or an empty
/// reward set.
bool ClaimReward(GemTradeAdItem& self);
/// Starts the wait of TbAdConfig.GemAdSpawnDuration seconds (StoreGemAdActionStartEvent, true), or lengthens
/// the running one by as much (false, no event).
bool StartTimer(GemTradeAdItem& self);
/// Stops the wait timer and publishes StoreGemAdActionStopEvent.
void StopTimer(GemTradeAdItem& self);
/// After a load: a running wait goes on from its saved rest time, however long the game was closed, and
/// StoreGemAdActionStartEvent is published.
void ContinueActionTimer(GemTradeAdItem& self);
/// The daily reset: the claims are the row's MaxTimes again; GemTradeAdItemDailyTimesRefreshEvent. The wait
/// timer is not touched.
void ResetRewardTimes(GemTradeAdItem& self);

} // namespace GemTradeAdItemSystem

namespace GemTradePurchaseItemSystem {

/// The first reward's Count; fails with std::out_of_range for an empty reward set.
[[nodiscard]] int32_t GetOriginRewardValue(const GemTradePurchaseItem& self);
/// Twice the first reward's Count, saturated.
[[nodiscard]] int32_t GetFirstTimeRewardValue(const GemTradePurchaseItem& self);
/// What the next grant gives: GetFirstTimeRewardValue until the first grant, then GetOriginRewardValue.
[[nodiscard]] int32_t GetRewardValue(const GemTradePurchaseItem& self);
/// The grant of the pack, without limit: GetRewardValue in gems, no longer the first purchase,
/// GemTradePurchaseItemPurchaseSuccessEvent with the row id. An empty reward set grants nothing (false).
bool Purchase(GemTradePurchaseItem& self);
/// The pack has something to grant: its reward set is not empty.
[[nodiscard]] bool CanPurchase(const GemTradePurchaseItem& self);
[[nodiscard]] std::string GetOfferId(const GemTradePurchaseItem& self);

} // namespace GemTradePurchaseItemSystem

// -- The musical-coin trade: the gem trade's rules, paid in musical coins, without the wait timer --------

namespace MusicalCoinTradeComponentSystem {

[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const MusicalCoinTradeComponent& self);

} // namespace MusicalCoinTradeComponentSystem

namespace MusicalCoinTradeAdItemSystem {

[[nodiscard]] inline bool CanClaimReward(const MusicalCoinTradeAdItem& self) {
    return self.claimedRewardTimes > 0;
}
[[nodiscard]] int32_t GetRewardValue(const MusicalCoinTradeAdItem& self);
/// One claim less, the first reward's Count in musical coins, MusicalCoinTradeAdItemClaimRewardEvent.
bool ClaimReward(MusicalCoinTradeAdItem& self);
/// MusicalCoinTradeAdItemDailyTimesRefreshEvent.
void ResetRewardTimes(MusicalCoinTradeAdItem& self);

} // namespace MusicalCoinTradeAdItemSystem

namespace MusicalCoinTradePurchaseItemSystem {

[[nodiscard]] int32_t GetOriginRewardValue(const MusicalCoinTradePurchaseItem& self);
[[nodiscard]] int32_t GetFirstTimeRewardValue(const MusicalCoinTradePurchaseItem& self);
[[nodiscard]] int32_t GetRewardValue(const MusicalCoinTradePurchaseItem& self);
/// MusicalCoinTradePurchaseItemPurchaseSuccessEvent.
bool Purchase(MusicalCoinTradePurchaseItem& self);
[[nodiscard]] bool CanPurchase(const MusicalCoinTradePurchaseItem& self);
[[nodiscard]] std::string GetOfferId(const MusicalCoinTradePurchaseItem& self);

} // namespace MusicalCoinTradePurchaseItemSystem

// -- Lifecycle and the wait timer ----------------------------------------------------------------------------

/// A new trade: the ad item (configuration id 1) as a component, the dictionary, one pack per row.
class GemTradeComponentAwakeSystem final : public framework::AwakeSystem<GemTradeComponent> {
protected:
    void Awake(GemTradeComponent& self) override;
};

class MusicalCoinTradeComponentAwakeSystem final : public framework::AwakeSystem<MusicalCoinTradeComponent> {
protected:
    void Awake(MusicalCoinTradeComponent& self) override;
};

/// Creation argument: the row id. The claims start at the row's MaxTimes; the wait timer is made, stopped.
class GemTradeAdItemAwakeSystem final : public framework::AwakeSystem<GemTradeAdItem, int32_t> {
protected:
    void Awake(GemTradeAdItem& self, const int32_t& configId) override;
};

class GemTradeAdItemDeserializeSystem final : public framework::DeserializeSystem<GemTradeAdItem> {
protected:
    void Deserialize(GemTradeAdItem& self) override;
};

class MusicalCoinTradeAdItemAwakeSystem final : public framework::AwakeSystem<MusicalCoinTradeAdItem, int32_t> {
protected:
    void Awake(MusicalCoinTradeAdItem& self, const int32_t& configId) override;
};

/// A tick of the wait: 1000 ms less, StoreGemAdActionRepeatedEvent, and StopTimer on the tick that ends it.
class GemTradeAdItemStartTimer final : public framework::ATimer<GemTradeAdItem> {
protected:
    void Run(GemTradeAdItem* self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::GemTradeAdItem> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &offers::GemTradeAdItem::claimedRewardTimes, EntityMember::childrenDB,
                   EntityMember::Id, economy::SavedChildRef<&offers::GemTradeAdItem::actionTimer>{}};
};
template <> struct framework::SaveLayout<offers::GemTradePurchaseItem> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &offers::GemTradePurchaseItem::isFirstPurchase, EntityMember::childrenDB,
                   EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::GemTradeComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::MusicalCoinTradeAdItem> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &offers::MusicalCoinTradeAdItem::claimedRewardTimes,
                   EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::MusicalCoinTradePurchaseItem> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &offers::MusicalCoinTradePurchaseItem::isFirstPurchase,
                   EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::MusicalCoinTradeComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
