#pragma once

// The flying-gift tests' game: the four bonuses with durations and values a test can read (and tune), a
// new game that earns 3 a second, the flight of the gifts driven, the windows' notices told, and the gift
// window's part played.

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/economy/TimeCycleComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "tests/game/offers/timed/TimedGame.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/FlyingObjectDriver.h"
#include "tests/support/RecordedEvents.h"

namespace offers::testing {

using config::EFlyingObjectType;

constexpr EFlyingObjectType kMoney = EFlyingObjectType::FreeMoney;
constexpr EFlyingObjectType kSpeedUp = EFlyingObjectType::SpeedUp;
constexpr EFlyingObjectType kNotes = EFlyingObjectType::AutomaticCollectionNote;
constexpr EFlyingObjectType kSale = EFlyingObjectType::AutomaticCollection;

constexpr int64_t kSpawnMs = 60'000;     // TbFlyingObjectConfig.FlyingObjectSpawnDuration below
constexpr int64_t kFlightMs = 15'000;    // TbCommonConfig.FlyingObjectTotalTime as shipped
constexpr int64_t kFirstFreeMs = 30'000; // TbCommonConfig.FeatureFirstFreeTime as shipped

struct Tuning {
    float speedUpDuration = 90.7f;
    int32_t dailyLimit = 5;
    int64_t spawnMs = kSpawnMs;
};

inline config::DocFlyingObject Row(EFlyingObjectType type, int32_t featureId, float duration, float extend,
                                   float value) {
    config::DocFlyingObject row;
    row.Id = static_cast<int32_t>(type);
    row.FeatureId = featureId;
    row.Type = type;
    row.RewardDuration = duration;
    row.ExtendDuration = extend;
    row.RewardValue = value;
    row.PrefabPath = testsupport::TestTexts().Keep("Prefab_" + std::to_string(row.Id));
    return row;
}

inline testsupport::FeatureConfig FlyingRows(const Tuning& tuning = {}) {
    testsupport::FeatureConfig config;
    config.Rows<config::TbFlyingObject>({Row(kMoney, 10, 60, 30, 120),
                                         Row(kSpeedUp, 14, tuning.speedUpDuration, 30.5f, 1.5f),
                                         Row(kNotes, 19, 10, 5, 0), Row(kSale, 25, 10, 5, 0)});
    config::DocFlyingObjectConfig flying;
    flying.FlyingObjectFeatureId = 10;
    flying.FlyingObjectSpawnDuration = tuning.spawnMs;
    flying.FreeMoneyFirstTimeMul = 30;
    config.Row<config::TbFlyingObjectConfig>(flying);
    config::DocAdConfig ads = testsupport::ShippedRows<config::TbAdConfig>().front();
    ads.RemoveAdCanWatchCount = tuning.dailyLimit;
    config.Row<config::TbAdConfig>(ads);
    return config;
}

inline framework::ClassList FlyingRecording() {
    framework::ClassList classes;
    classes.AddEvent<testsupport::RecordEvent<FlyingObjectActionStartEvent>>();
    classes.AddEvent<testsupport::RecordEvent<FlyingObjectActionStopEvent>>();
    return classes;
}

/// A new game that earns 3 a second, with the flight of the gifts driven and the windows' notices told.
class FlyingGame {
public:
    explicit FlyingGame(const Tuning& tuning = {}) : host(FlyingRows(tuning), FlyingRecording()) {
        host.NewGame();
        first = &WorkFirstProducer(host);
        Clear();
    }
    ~FlyingGame() { Clear(); }
    FlyingGame(const FlyingGame&) = delete;
    FlyingGame& operator=(const FlyingGame&) = delete;
    static void Clear() { testsupport::ClearRecorded<FlyingObjectActionStartEvent, FlyingObjectActionStopEvent>(); }

    [[nodiscard]] FlyingObjectComponent& Component() const {
        return *host.Scene().GetComponent<FlyingObjectComponent>();
    }
    [[nodiscard]] FlyingObject& Bonus(EFlyingObjectType type) const {
        return *FlyingObjectComponentSystem::GetChild(Component(), type);
    }
    void SwitchOn(EFlyingObjectType type) const {
        FlyingObjectSystem::Activate(Bonus(type), kAnyProducer, kAnyProducer);
    }
    [[nodiscard]] bool InPool(EFlyingObjectType type) const {
        const auto& pool = Component().tempFlyingObjects;
        return std::find(pool.begin(), pool.end(), static_cast<int32_t>(type)) != pool.end();
    }
    [[nodiscard]] bool Reappearing() const {
        return economy::WrapRepeatedTimerSystem::HasTimer(*Component().reappearTimer);
    }
    [[nodiscard]] int32_t Today(EFlyingObjectType type) const { return Bonus(type).dailyTimes->times; }
    [[nodiscard]] int64_t Left(EFlyingObjectType type) const { return Bonus(type).actionTimer->restTime; }
    [[nodiscard]] bool Running(EFlyingObjectType type) const { return FlyingObjectSystem::IsRunning(Bonus(type)); }
    /// The bonus's gift flew and was tapped: it left the pool.
    void Tapped(EFlyingObjectType type) const { FlyingObjectComponentSystem::RemoveTemp(Component(), Bonus(type)); }
    void NewDay() const {
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::DailyMidnightCycleEvent{});
    }

    /// The gift window's plain button, then its close.
    void ClaimPlain(EFlyingObjectType type) const {
        FlyingObject& bonus = Bonus(type);
        if (type == kMoney)
            FlyingObjectSystem::ClaimMoneyReward(bonus);
        else
            FlyingObjectSystem::ClaimGetReward(bonus);
        FlyingObjectComponentSystem::StartReappear(Component());
    }
    /// What the gift window's ad button does once the ad has paid.
    void ClaimAfterAd(EFlyingObjectType type) const {
        FlyingObject& bonus = Bonus(type);
        if (type == kMoney)
            FlyingObjectSystem::ClaimMoneyAdReward(bonus);
        else
            FlyingObjectSystem::ClaimActionAdReward(bonus);
        FlyingObjectComponentSystem::StartReappear(Component());
    }

    testsupport::TimedOffersHost host;
    production::Producer* first = nullptr;
    testsupport::FlyingObjectDriver flights;
    testsupport::AdWindowsDriver windows{host.Scene()};
};

} // namespace offers::testing
