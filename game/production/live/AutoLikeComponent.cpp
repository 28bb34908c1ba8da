/*
 * Runs a machine that, once granted, announces likes at timed intervals and is levelled up with
 * gems. Activate sets the saved flag and starts the timer; Spawn restarts the timer and publishes
 * the likes as an event, adding none itself. Creation and load both make a fresh timer and set the
 * maximum level from the configuration, but neither starts the timer, so after a load StartSpawn
 * has to be called.
 */
#include "game/production/live/AutoLikeComponent.h"

#include <stdexcept>

#include "game/economy/FeatureHelpers.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveIncome.h"

namespace production {
namespace {

const config::DocBattlePassConfig& MachineConfig() {
    return *economy::LoadedTables().Get<config::TbBattlePassConfig>();
}

void SetMaxLevel(const AutoLikeComponent& self) {
    economy::WrapLevelComponentSystem::SetMaxLevel(AutoLikeComponentSystem::GetLevel(self),
                                                   MachineConfig().AutoMachineMaxLevel);
}

} // namespace

namespace AutoLikeComponentSystem {

bool Activate(AutoLikeComponent& self) {
    if (self.isActive) return false;
    // The flag must be set before StartSpawn, which returns at once while it is false.
    self.isActive = true;
    StartSpawn(self);
    PublishOn(self, AutoLikeActivateEvent{});
    return true;
}

bool IsActivate(const AutoLikeComponent& self) {
    return self.isActive;
}

bool CanActivate(const AutoLikeComponent& self) {
    return !self.isActive;
}

void StartSpawn(AutoLikeComponent& self) {
    economy::WrapRepeatedTimer* timer = self.repeatedTimer.Get();
    // A machine not yet granted or without a timer is passed over quietly, so callers need not
    // check first.
    if (!self.isActive || !timer) return;
    economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::AutoLikeMachineSpawn,
                                            LiveIncome::GetAutoLikeMachineInterval(self));
}

void StopSpawn(AutoLikeComponent& self) {
    if (economy::WrapRepeatedTimer* timer = self.repeatedTimer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
}

void Spawn(AutoLikeComponent& self) {
    // The stop is needed because starting leaves a running timer alone; only a fresh start picks
    // up the interval of a level bought meanwhile.
    StopSpawn(self);
    StartSpawn(self);
    PublishOn(self, AutoLikeMachineSpawnEvent{
                        economy::NumericalCalculationComponent::Required().AutoLikeMachinePerLikeCount()});
}

config::CurrencyInfo GetLevelUpCost(const AutoLikeComponent& self) {
    const config::DocBattlePassConfig& row = MachineConfig();
    // With a base of 100 and 50 added per level, level 1 costs 100 and level 3 costs 100 + 2 x 50
    // = 200. The sum is done in 64 bits and then clamped to the int32 range, so a high level
    // cannot wrap round to a wrong price.
    const int64_t cost =
        int64_t{row.AutoMachineBaseUpgradeCost} + (int64_t{GetLevel(self).level} - 1) * row.AutoMachineLevelAddCost;
    return {config::CurrencyType::Gem, 0, economy::Numeric::SaturateToInt32(cost)};
}

bool CanLevelUp(const AutoLikeComponent& self) {
    return economy::LevelHelper::CanLevelUp(GetLevel(self), GetLevelUpCost(self));
}

bool LevelUp(AutoLikeComponent& self) {
    // The price is worked out from the level before the raise, and the event follows the raise, so
    // its handlers see the new level.
    if (!economy::LevelHelper::LevelUp(GetLevel(self), GetLevelUpCost(self))) return false;
    PublishOn(self, AutoLikeLevelUpEvent{});
    return true;
}

bool IsMax(const AutoLikeComponent& self) {
    return economy::WrapLevelComponentSystem::IsMax(GetLevel(self));
}

economy::WrapLevelComponent& GetLevel(const AutoLikeComponent& self) {
    auto* level = self.GetComponent<economy::WrapLevelComponent>();
    if (!level) throw std::logic_error("the auto-like machine has no level");
    return *level;
}

} // namespace AutoLikeComponentSystem

void AutoLikeComponentAwakeSystem::Awake(AutoLikeComponent& self) {
    // The level component must exist before SetMaxLevel, because GetLevel throws without it.
    self.AddComponent<economy::WrapLevelComponent>();
    SetMaxLevel(self);
    self.repeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

void AutoLikeComponentDeserializeSystem::Deserialize(AutoLikeComponent& self) {
    // Here the level comes from the save and only its maximum is set, so a changed table value
    // also reaches existing games.
    SetMaxLevel(self);
    self.repeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

} // namespace production
