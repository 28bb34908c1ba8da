#pragma once

// The battle pass's test host: the production host (feature machinery, worlds and producers, the live
// streams) with the ad family's, the store's and the battle pass's classes registered after them, as the
// code loader lists them, and a new game made as the game entry makes it (every saved top-level component
// in its slot order). Every event of the battle pass, and the wallet's and rewards' events its offers cause,
// are noted by name in one sequence, in order.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/BattlePassConfig.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/WalletEvents.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/offers/ads/Registration.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/battlepass/BattlePassEvents.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/offers/battlepass/Registration.h"
#include "game/offers/store/Registration.h"
#include "game/offers/store/StoreEvents.h"
#include "tests/support/ProductionHost.h"

namespace offers::bptest {

/// The names of the events noted since the host was made, in order.
inline std::vector<std::string>& Noted() {
    static std::vector<std::string> noted;
    return noted;
}

template <class T> class NoteEvent final : public framework::AEvent<T> {
protected:
    async::Task<> Run(framework::EntityScene&, T) override {
        Noted().emplace_back(framework::TypeOf<T>().ShortName());
        co_return;
    }
};

template <class... T> void NoteEvents(framework::ClassList& classes) {
    (classes.AddEvent<NoteEvent<T>>(), ...);
}

/// The ad family's, the store's and the battle pass's classes, then the noting handlers; their saved
/// classes are entered in framework::SavedClasses once per test binary.
inline const framework::ClassList& BattlePassClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        RegisterAdClasses(list, framework::SavedClasses());
        RegisterStoreClasses(list, framework::SavedClasses());
        RegisterBattlePassClasses(list, framework::SavedClasses());
        NoteEvents<BattlePassActivateEvent, BattlePassAddExpEvent, BattlePassLevelUpEvent,
                   BattlePassGetNormalRewardEvent, BattlePassGetHighRewardEvent, BattlePassPurchaseEvent,
                   BattlePassTaskAddExpEvent, BattlePassTaskLevelUpEvent, BattlePassPointPurchaseEvent,
                   BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent, BattlePassPointAdItemClaimRewardEvent,
                   BPMusicalCoinTradeAdItemClaimRewardEvent, BattlePassPointAdItemDailyTimesRefreshEvent,
                   BPMusicalCoinTradeAdItemDailyTimesRefreshEvent,
                   BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEvent, economy::GemRefreshEvent,
                   economy::MusicalCoinRefreshEvent, economy::RewardsEvent>(list);
        return list;
    }();
    return classes;
}

class BattlePassHost {
public:
    explicit BattlePassHost(const testsupport::FeatureConfig& config = {}) : production(config, BattlePassClasses()) {
        production.NewGame();
        Noted().clear();
    }

    [[nodiscard]] framework::EntityScene& Scene() const { return production.Scene(); }
    [[nodiscard]] const std::vector<std::string>& Errors() const { return production.feature.Errors(); }

    [[nodiscard]] BattlePassComponent& Pass() const { return *Scene().GetComponent<BattlePassComponent>(); }
    [[nodiscard]] BattlePassTaskComponent& Tasks() const { return *Scene().GetComponent<BattlePassTaskComponent>(); }
    template <class T> [[nodiscard]] T& StoreItem() const {
        T* item = BattlePassStoreComponentSystem::GetItem<T>(Scene());
        if (!item)
            throw std::logic_error("the battle-pass store has no " + std::string(framework::TypeOf<T>().ShortName()));
        return *item;
    }
    [[nodiscard]] BattlePassPurchase& Premium() const { return StoreItem<BattlePassPurchase>(); }

    [[nodiscard]] BattlePass& Tier(int32_t configId) const {
        BattlePass* tier = BattlePassComponentSystem::GetChild(Pass(), configId);
        if (!tier) throw std::logic_error("no tier " + std::to_string(configId));
        return *tier;
    }
    [[nodiscard]] BattlePassTask& Task(int32_t configId) const {
        BattlePassTask* task = BattlePassTaskComponentSystem::GetChild(Tasks(), configId);
        if (!task) throw std::logic_error("no task " + std::to_string(configId));
        return *task;
    }
    [[nodiscard]] BattlePassCurrencyPackPurchaseItem& Pack(int32_t configId) const {
        framework::Entity* pack = economy::ConfigIdChildDictComponentSystem::Get(
            BattlePassCurrencyPackComponentSystem::GetChildDict(StoreItem<BattlePassCurrencyPackComponent>()),
            configId);
        if (!pack) throw std::logic_error("no currency pack " + std::to_string(configId));
        return static_cast<BattlePassCurrencyPackPurchaseItem&>(*pack);
    }

    void Publish(const auto& event) { framework::EntityEventSystem::Instance()->Publish(Scene(), event); }
    void Grant(std::string id) { Publish(PackageGrantedEvent{std::move(id)}); }
    void Midnight() { Publish(economy::DailyMidnightCycleEvent{}); }
    void GivePoints(int32_t count) {
        config::DocReward points;
        points.Type = config::ERewardType::PassPoints;
        points.Count = count;
        economy::RewardHelper::GetReward(Scene(), points);
    }

    /// How many times the event `name` was noted.
    [[nodiscard]] static size_t Count(const std::string& name) {
        return static_cast<size_t>(std::count(Noted().begin(), Noted().end(), name));
    }

    testsupport::ProductionHost production;
};

// -- Levels and rows ---------------------------------------------------------------------------------------

inline economy::WrapLevelComponent& LevelOf(const framework::Entity& entity) {
    auto* level = entity.GetComponent<economy::WrapLevelComponent>();
    if (!level) throw std::logic_error("no level");
    return *level;
}

inline config::DocReward Reward(config::ERewardType type, int32_t count) {
    config::DocReward reward;
    reward.Type = type;
    reward.Count = count;
    return reward;
}

inline config::DocRewardSet Rewards(std::vector<config::DocReward> rewards) {
    config::DocRewardSet set;
    set.RewardList.assign(rewards.begin(), rewards.end());
    return set;
}

/// A tier row of the chain id -> nextId needing `exp` points a level, complete at `maxLevel`; its normal
/// reward is `id` gems, its high reward `id` musical coins.
inline config::DocBattlePass TierRow(int32_t id, int32_t nextId, int32_t exp, int32_t maxLevel = 2) {
    config::DocBattlePass row;
    row.Id = id;
    row.NextId = nextId;
    row.Exp = exp;
    row.MaxLevel = maxLevel;
    row.RewardSet = Rewards({Reward(config::ERewardType::Gem, id), Reward(config::ERewardType::MusicalCoin, id)});
    return row;
}

/// Three tiers of 100 points, each complete after one level-up.
inline testsupport::FeatureConfig ThreeTiers() {
    testsupport::FeatureConfig config;
    config.Rows<config::TbBattlePass>({TierRow(1, 2, 100), TierRow(2, 3, 100), TierRow(3, 0, 100)});
    return config;
}

} // namespace offers::bptest
