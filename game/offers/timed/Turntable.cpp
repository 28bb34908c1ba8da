/*
 * Runs a daily prize wheel in two steps: a spin picks an entry, keeps it in the wheel's reward and
 * counts itself, then Grant pays the kept entry out and clears it. Spin and SpinWithAd meet in
 * TakeSpin and differ in whether the next spin is free. The counts live on the parent
 * TurntableComponent: dailyTimes goes back to 0 at midnight, while dailyFreeTimes is derived from
 * the config and the ad state, so creation, loading and the purchase that removes ads each work it
 * out again.
 */
#include "game/offers/timed/Turntable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/RandomGenerator.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace offers {
namespace {

const config::DocTurntableConfig& Config() {
    return *economy::LoadedTables().Get<config::TbTurntableConfig>();
}

void LogNothingToLandOn(const config::DocTurntable& wheel) {
    framework::LogPrinter::Error("turntable " + std::to_string(wheel.Id) + " has no entry to land on");
}

// A switch that was on before the turntable existed (or an older save that missed it) must not leave the
// turntable locked for good.
void UnlockWhenSwitchedOn(TurntableComponent& self) {
    const auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    // Unlock returns early once hasUnlock is set, so running this after a load does not publish
    // the unlock event a second time.
    if (feature && economy::WrapFeatureComponentSystem::IsActivate(*feature)) TurntableComponentSystem::Unlock(self);
}

// Without a current world or installed world lines the income is 0, so a money entry then pays 0
// instead of failing.
double CurrentWorldIncomeInSecond(const framework::EntityScene& rootScene) {
    const production::World* world = production::WorldSystem::GetCurrentWorld(rootScene);
    const production::WorldLines* lines = production::FindWorldLines();
    return world && lines ? lines->incomeInSecond(*world) : 0;
}

// Takes a spin that is allowed: where it lands, kept until granted, and one spin more today.
std::optional<size_t> TakeSpin(LuckyTurntable& self) {
    auto* turntable = self.GetParent<TurntableComponent>();
    // SpinWithAd tests the limit before the ad and comes here from the ad's callback, so the limit
    // is tested again at the moment the spin is taken.
    if (!turntable || !TurntableComponentSystem::HasTimes(*turntable)) return std::nullopt;
    const config::DocTurntable& wheel = LuckyTurntableSystem::DocData(self);
    std::optional<size_t> landed;
    // dailyTimes is still the count before this spin. At 0 the spin lands on position 0 without a
    // draw, whatever the weights are; from 1 on the weights decide.
    if (turntable->dailyTimes > 0) {
        landed = TurntableHelper::GetRandomReward(wheel);
    } else if (!wheel.Rewards.empty()) {
        landed = 0;
    } else {
        LogNothingToLandOn(wheel);
    }
    // Leaving before the count means that a wheel with nothing to land on costs no spin.
    if (!landed) return std::nullopt;
    // There is one slot for the landed entry: a second spin before Grant replaces the first entry,
    // which is then not paid.
    self.reward = wheel.Rewards[*landed];
    ++turntable->dailyTimes;
    return landed;
}

} // namespace

// -- TurntableComponentSystem ---------------------------------------------------------------------------------

namespace TurntableComponentSystem {

void Activate(TurntableComponent& self, int32_t id, int32_t value) {
    auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    if (feature && economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) Unlock(self);
}

bool Unlock(TurntableComponent& self) {
    if (self.hasUnlock) return false;
    // Set before the event goes out, so a listener that reads the flag finds the turntable
    // unlocked.
    self.hasUnlock = true;
    PublishOnScene(self, TurntableUnlockEvent{});
    return true;
}

bool HasTimes(const TurntableComponent& self) {
    // With a limit of 5, counts 0 to 4 pass; the fifth spin raises the count to 5 and the test
    // fails.
    return self.dailyTimes < DailyMaxTimes(self);
}

int32_t DailyMaxTimes(const TurntableComponent&) {
    return Config().DailyMaxTimes;
}

bool IsFreeSpin(const TurntableComponent& self) {
    // True does not mean that a spin is left: with rewarded ads off it stays true at the daily
    // limit, and HasTimes in TakeSpin stops the spin.
    return self.dailyTimes < self.dailyFreeTimes || !IsRewardAdEnable(self);
}

void RefreshDailyFreeTimes(TurntableComponent& self) {
    // This is a threshold for dailyTimes, not a count of spins left. With 1 free spin of 5 and 3
    // already taken, switching ads off raises it from 1 to 5, and the 2 remaining spins are free.
    self.dailyFreeTimes = IsRewardAdEnable(self) ? Config().DailyFreeTimes : DailyMaxTimes(self);
    PublishOnScene(self, TurntableRefreshDailyFreeTimesEvent{});
}

void ResetDailyTimes(TurntableComponent& self) {
    // Zeroing the count is enough to bring the free spins back, because dailyFreeTimes is compared
    // with it and is not used up.
    self.dailyTimes = 0;
    PublishOnScene(self, TurntableResetDailyTimesEvent{});
}

LuckyTurntable* GetLuckyTurntable(const TurntableComponent& self) {
    return self.GetComponent<LuckyTurntable>();
}

} // namespace TurntableComponentSystem

// -- LuckyTurntableSystem -------------------------------------------------------------------------------------

namespace LuckyTurntableSystem {

const config::DocTurntable& DocData(const LuckyTurntable& self) {
    return economy::LoadedTables().Get<config::TbTurntableReward>().Get(self.configId);
}

std::optional<size_t> Spin(LuckyTurntable& self) {
    const auto* turntable = self.GetParent<TurntableComponent>();
    if (!turntable || !TurntableComponentSystem::IsFreeSpin(*turntable)) return std::nullopt;
    return TakeSpin(self);
}

bool SpinWithAd(LuckyTurntable& self, std::function<void(size_t position)> landed) {
    const auto* turntable = self.GetParent<TurntableComponent>();
    // Both tests come before the ad, so no ad is shown for a spin that is free or can't be taken.
    if (!turntable || !TurntableComponentSystem::HasTimes(*turntable) ||
        TurntableComponentSystem::IsFreeSpin(*turntable))
        return false;
    // The callback holds a reference that it resolves when it runs, not a raw pointer: if the
    // wheel is gone by then, no spin is taken.
    const framework::EntityRef<LuckyTurntable> wheel(self);
    return ShowRewardedFor(self, economy::LoadedTables().Get<config::TbAdEventConfig>()->TurntableAdReward,
                           [wheel, landed = std::move(landed)] {
                               LuckyTurntable* live = wheel.Get();
                               const std::optional<size_t> position = live ? TakeSpin(*live) : std::nullopt;
                               // An empty std::function would throw when called, so it is tested;
                               // the spin is counted and its entry kept either way.
                               if (position && landed) landed(*position);
                           });
}

double Grant(LuckyTurntable& self) {
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    if (!self.reward || !scene) return 0;
    // Copied because the next line destroys the stored entry. Clearing it before paying makes a
    // second call return 0 instead of paying twice.
    const config::DocTurntableRewardProbability entry = *self.reward;
    self.reward.reset();
    self.rewardTotalCount = TurntableHelper::AddReward(*scene, entry, 1);
    return self.rewardTotalCount;
}

} // namespace LuckyTurntableSystem

// -- TurntableHelper ------------------------------------------------------------------------------------------

namespace TurntableHelper {

std::optional<size_t> GetRandomReward(const config::DocTurntable& wheel) {
    const int64_t total = wheel.TotalWeight();
    if (total <= 0) {
        LogNothingToLandOn(wheel);
        return std::nullopt;
    }
    // The total is 64-bit but the draw takes a 32-bit bound, so a larger sum is held at the
    // int32_t maximum before the cast, which could otherwise change its value.
    const auto upper = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    return wheel.PickSector(framework::RandomGenerator::RandomNumber(0, upper));
}

double AddReward(framework::EntityScene& rootScene, const config::DocTurntableRewardProbability& entry,
                 float redouble) {
    const config::DocTurntableReward& reward = entry.Reward;
    switch (reward.Type) {
    case config::TurntableRewardType::None:
    case config::TurntableRewardType::Prop:
        return 0;
    case config::TurntableRewardType::Money: {
        // Count is a number of seconds of income: at 50 per second, Count 600 and redouble 1 pay
        // 30000. With two worlds of different income the same entry pays different amounts.
        const double money =
            CurrentWorldIncomeInSecond(rootScene) * static_cast<double>(reward.Count) * static_cast<double>(redouble);
        economy::NumericHelper::AddCurrency({config::CurrencyType::Money, money, 0});
        return money;
    }
    case config::TurntableRewardType::Diamond: {
        // The fraction is dropped before the grant, so the amount returned is the amount added:
        // Count 15 with redouble 1.5 gives 22.5, and 22 gems are both granted and returned.
        const int32_t gems = economy::Numeric::TruncToInt32(reward.Count * redouble);
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, gems});
        return gems;
    }
    case config::TurntableRewardType::Redouble:
        // Adds no currency and leaves `redouble` out; the caller gets Count itself as the result.
        return economy::Numeric::TruncToInt32(reward.Count);
    }
    // Reached by a value outside the five cases above. When Grant is the caller, the stored entry
    // is cleared already, so a repeated call returns 0.
    throw std::out_of_range("turntable reward type out of range: " + std::to_string(static_cast<int32_t>(reward.Type)));
}

} // namespace TurntableHelper

// -- Handlers and activation --------------------------------------------------------------------------------

async::Task<> DailyMidnightResetEventDailyCountReset::Run(framework::EntityScene& scene,
                                                          economy::DailyMidnightCycleEvent) {
    if (auto* turntable = scene.GetComponent<TurntableComponent>())
        TurntableComponentSystem::ResetDailyTimes(*turntable);
    co_return;
}

async::Task<> RemoveAllAdsPermanentlyPurchaseEventTurntableRefresh::Run(framework::EntityScene& scene,
                                                                        RemoveAllAdsPermanentlyPurchaseEvent) {
    // dailyTimes is left alone, so the purchase changes which spins need an ad and not how many
    // are left today.
    if (auto* turntable = scene.GetComponent<TurntableComponent>())
        TurntableComponentSystem::RefreshDailyFreeTimes(*turntable);
    co_return;
}

void FeatureActivate::TurntableComponentFeatureActive(framework::EntityScene& rootScene,
                                                      const economy::ProducerProgress& progress) {
    if (auto* turntable = rootScene.GetComponent<TurntableComponent>())
        TurntableComponentSystem::Activate(*turntable, progress.id, progress.level);
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void TurntableComponentAwakeSystem::Awake(TurntableComponent& self) {
    const config::DocTurntableConfig& config = Config();
    // The switch has to exist before UnlockWhenSwitchedOn looks for it at the end; without it that
    // call does nothing.
    economy::WrapFeatureComponentFactory::NewComponent(self, config.FeatureId);
    self.dailyTimes = 0;
    self.hasUnlock = false;
    self.AddComponent<LuckyTurntable>(config.LuckyTurntableId);
    self.AddComponent<RedoubleTurntable>(config.RedoubleTurntableId);
    TurntableComponentSystem::RefreshDailyFreeTimes(self);
    UnlockWhenSwitchedOn(self);
}

void TurntableComponentDeserializeSystem::Deserialize(TurntableComponent& self) {
    // The spin count and the unlock flag come from the save, but dailyFreeTimes is not saved and
    // would stay 0, making each spin need an ad while ads are on.
    TurntableComponentSystem::RefreshDailyFreeTimes(self);
    UnlockWhenSwitchedOn(self);
}

} // namespace offers
