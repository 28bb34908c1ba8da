#pragma once

// The store's test host: the feature machinery's host (virtual clock, game clocks, timers, saves) with the
// ad family's and the store's classes registered as the code loader lists them, and the root components the
// store reaches (statistics, wallet, ad state, backpack) made before the store, as at the game's start.
// Every event the store publishes, and the wallet's and rewards' events, are noted by their names in one
// sequence, in order; Recorded<T>() holds the records of the types with members.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/SharedRecords.h"
#include "game/config/TableConfigComponent.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/WalletEvents.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/Registration.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/Registration.h"
#include "game/offers/store/StoreEvents.h"
#include "game/production/live/LiveEvents.h"
#include "tests/support/FeatureHost.h"
#include "tests/support/RecordedEvents.h"

namespace offers::testing {

/// The names of the events noted since the host was made, in order.
inline std::vector<std::string>& Sequence() {
    static std::vector<std::string> sequence;
    return sequence;
}

template <class T> class NoteEvent final : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene&, T a) override {
        Sequence().emplace_back(framework::TypeOf<T>().ShortName());
        testsupport::Recorded<T>().push_back(std::move(a));
        co_return;
    }
};

template <class... T> struct EventList {};

/// Every event the store publishes, and the wallet's, the rewards' and the backpack's that its offers cause.
using NotedEvents =
    EventList<InGameStoreFeatureActiveEvent, UIMainAdGemFeatureActiveEvent, UIMainNoAdFeatureActiveEvent,
              PackageGrantedEvent, GemTradeAdItemClaimRewardEvent, GemTradeAdItemDailyTimesRefreshEvent,
              StoreGemAdActionStartEvent, StoreGemAdActionRepeatedEvent, StoreGemAdActionStopEvent,
              GemTradePurchaseItemPurchaseSuccessEvent, MusicalCoinTradeAdItemClaimRewardEvent,
              MusicalCoinTradeAdItemDailyTimesRefreshEvent, MusicalCoinTradePurchaseItemPurchaseSuccessEvent,
              AlarmClockTradePurchaseItemDailyTimesRefreshEvent, PropTradePurchaseItemDailyTimesRefreshEvent,
              RandomGiftComponentDailyTimesRefreshEvent, production::MusicCoinRandomGiftEvent,
              AdTicketPackagePurchaseEvent, AdTicketPackageDailyTimesResetEvent, GiftPackagePurchaseEvent,
              GiftPackageDailyTimesResetEvent, NewbiePackagePurchaseEvent, FirstChargePackageActiveEvent,
              GetFreePackageRewardEvent, StoreSpecialProductionLineEvent, ProfitBoostStartActionEvent,
              ProfitBoostStopActionEvent, RemoveAllAdsPermanentlyPurchaseEvent, RemoveInterstitialAdPurchaseEvent,
              RemoveRewardAdPurchaseEvent, economy::GemRefreshEvent, economy::MusicalCoinRefreshEvent,
              economy::MoneyRefreshEvent, economy::RewardsEvent, economy::GiftRewardEvent,
              economy::UnlockGiftRewardEvent, economy::PocketGainAdTicketEvent>;

template <class... T> void NoteEvents(framework::ClassList& classes, EventList<T...>) {
    (classes.AddEvent<NoteEvent<T>>(), ...);
}

template <class... T> void ClearRecorded(EventList<T...>) {
    testsupport::ClearRecorded<T...>();
}

/// Clears the noted events when it is made and when it goes. Records hold entity handles: declared after the
/// host of a test, it clears them while the host's entities are still there.
struct NotedRecords {
    NotedRecords() { Clear(); }
    ~NotedRecords() { Clear(); }
    NotedRecords(const NotedRecords&) = delete;
    NotedRecords& operator=(const NotedRecords&) = delete;
    static void Clear() {
        Sequence().clear();
        ClearRecorded(NotedEvents{});
    }
};

/// The ad family's and the store's classes, then the noting handlers; their saved classes are entered in
/// framework::SavedClasses once per test binary.
inline const framework::ClassList& StoreClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        RegisterAdClasses(list, framework::SavedClasses());
        RegisterStoreClasses(list, framework::SavedClasses());
        NoteEvents(list, NotedEvents{});
        return list;
    }();
    return classes;
}

inline framework::ClassList StoreClassesAnd(const framework::ClassList& extra) {
    framework::ClassList classes = StoreClasses();
    classes.Append(extra);
    return classes;
}

class StoreHost {
public:
    explicit StoreHost(const testsupport::FeatureConfig& config = {}, const framework::ClassList& extra = {})
        : feature(config, StoreClassesAnd(extra)) {
        framework::EntityScene& scene = Scene();
        scene.AddComponent<economy::GameStatsComponent>();
        wallet = &scene.AddComponent<economy::PlayerInfoComponent>();
        scene.AddComponent<AdComponent>();
        scene.AddComponent<InGameStoreComponent>();
        backpack = &scene.AddComponent<economy::BackpackComponent>();
        wallet->money = 0;
        NotedRecords::Clear();
    }
    ~StoreHost() { NotedRecords::Clear(); }
    StoreHost(const StoreHost&) = delete;
    StoreHost& operator=(const StoreHost&) = delete;

    [[nodiscard]] framework::EntityScene& Scene() const { return feature.Scene(); }
    [[nodiscard]] InGameStoreComponent& Store() const { return *Scene().GetComponent<InGameStoreComponent>(); }
    template <class T> [[nodiscard]] T& Family() const {
        T* family = InGameStoreComponentSystem::GetFamily<T>(Scene());
        if (!family) throw std::logic_error("the store has no " + std::string(framework::TypeOf<T>().ShortName()));
        return *family;
    }
    [[nodiscard]] const std::vector<std::string>& Errors() const { return feature.Errors(); }

    void Publish(const auto& event) { framework::EntityEventSystem::Instance()->Publish(Scene(), event); }
    void Grant(std::string id) { Publish(PackageGrantedEvent{std::move(id)}); }
    void Midnight() { Publish(economy::DailyMidnightCycleEvent{}); }

    /// Saves the store, removes it and loads it back, as a restart does; returns the loaded store.
    InGameStoreComponent& Reload() { return feature.RoundTrip<InGameStoreComponent>(); }

    testsupport::FeatureHost feature;
    economy::PlayerInfoComponent* wallet = nullptr;
    economy::BackpackComponent* backpack = nullptr;
};

// -- Items and rows ----------------------------------------------------------------------------------------

/// The item of row `rowId` in a family's dictionary; fails with std::logic_error when it is not a `T`.
template <class T> T& Item(const economy::ConfigIdChildDictComponent& dict, int32_t rowId) {
    framework::Entity* item = economy::ConfigIdChildDictComponentSystem::Get(dict, rowId);
    if (!item || !framework::IsA<T>(*item)) throw std::logic_error("no such item: " + std::to_string(rowId));
    return static_cast<T&>(*item);
}

/// The shipped tables, read once per test binary.
inline const config::Tables& ShippedTables() {
    static const std::unique_ptr<config::Tables> tables =
        config::TableConfigHelper::CreateTables(testsupport::ShippedConfigAssets());
    return *tables;
}

/// A copy of the shipped row of a one-row table, for a test to change.
template <class Table> typename Table::RowType ShippedRow() {
    return *ShippedTables().Get<Table>();
}

inline config::DocReward Reward(config::ERewardType type, int32_t count, int32_t id = 0) {
    config::DocReward reward;
    reward.Id = id;
    reward.Type = type;
    reward.Count = count;
    return reward;
}

inline config::DocRewardSet Rewards(std::vector<config::DocReward> rewards) {
    config::DocRewardSet set;
    set.RewardList.assign(rewards.begin(), rewards.end());
    return set;
}

} // namespace offers::testing
