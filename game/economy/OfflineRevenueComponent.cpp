/*
 * Computes the money earned while the game was away, holds it as a pending offer, and pays it out
 * through the wallet. Both show routines ask for the pending amount, which is computed on demand
 * from the role record's time, the block count and the present income, and open the window only
 * when it is above 0. The two cached fields are the shared state: the computation fills them and
 * either claim zeroes them. AddIncomeCalculation has to run before a show step, which otherwise
 * finds no component and ends quietly.
 */
#include "game/economy/OfflineRevenueComponent.h"

#include <algorithm>

#include "game/economy/NumericHelper.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RoleComponent.h"
#include "game/economy/WindowPort.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/TimeInfo.h"

namespace economy {
namespace {

const config::OfflineRevenueConfig& Config() {
    return *LoadedTables().Get<config::TbOfflineRevenueConfig>();
}

} // namespace

double OfflineRevenueComponentSystem::GetRewardValue(OfflineRevenueComponent& self) {
    // 0 also stands for "not computed", so while nothing is pending each call computes afresh with
    // the current clock.
    if (self.cacheRewardValue <= 0) CalRewardValue(self);
    return self.cacheRewardValue;
}

void OfflineRevenueComponentSystem::CalRewardValue(OfflineRevenueComponent& self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    // Leaving early keeps both cached fields as they were, so a waiting offer survives.
    if (!scene || !scene->GetComponent<PlayerInfoComponent>()) return;
    const RoleComponent* role = scene->GetComponent<RoleComponent>();
    if (!role) return;
    const int64_t now = framework::TimeHelper::ClientNowSeconds();
    const int64_t units = CountedUnits(Config(), now, role->lastLoginTime);
    // With an income of 50 per second, a multiplier of 2 and 3 counted blocks, this gives 50 * 2 *
    // 3 = 300. The income is today's, so computing again reprices the whole absence.
    self.cacheRewardValue = GetOfflineRevenue(self) * static_cast<double>(units);
    self.cacheAwaySeconds = self.cacheRewardValue > 0 ? now - role->lastLoginTime : 0;
}

double OfflineRevenueComponentSystem::GetAdRewardValue(const OfflineRevenueComponent& self) {
    return self.cacheRewardValue * Config().OfflineRevenueAdMul;
}

void OfflineRevenueComponentSystem::ClaimReward(OfflineRevenueComponent& self) {
    NumericHelper::AddCurrency({CurrencyType::Money, self.cacheRewardValue, 0});
    self.cacheRewardValue = 0;
    self.cacheAwaySeconds = 0;
}

void OfflineRevenueComponentSystem::ClaimAdReward(OfflineRevenueComponent& self) {
    // The ad amount is derived from the cached value, so the payment must come before the
    // clearing.
    NumericHelper::AddCurrency({CurrencyType::Money, GetAdRewardValue(self), 0});
    self.cacheRewardValue = 0;
    self.cacheAwaySeconds = 0;
}

int32_t OfflineRevenueComponentSystem::GetOfflineRevenueMaxDuration(const OfflineRevenueComponent&) {
    return Config().OfflineRevenueMaxDuration;
}

int32_t OfflineRevenueComponentSystem::GetOfflineRevenueCalDuration(const OfflineRevenueComponent&) {
    return Config().OfflineRevenueCalDuration;
}

int32_t OfflineRevenueComponentSystem::GetOfflineAdMul(const OfflineRevenueComponent&) {
    return Config().OfflineRevenueAdMul;
}

double OfflineRevenueComponentSystem::GetOfflineRevenue(const OfflineRevenueComponent&) {
    return NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
               NumericalCalculationComponent::Required()) *
           Config().OfflineRevenueMul;
}

int64_t OfflineRevenueComponentSystem::CountedUnits(const config::OfflineRevenueConfig& config, int64_t nowSeconds,
                                                    int64_t lastLoginTime) {
    // The later steps rely on these checks: an earlier clock would wrap to a huge unsigned
    // absence, a negative cap would convert to a huge one, and a zero block length would divide by
    // zero.
    if (nowSeconds <= lastLoginTime || config.OfflineRevenueCalDuration <= 0 || config.OfflineRevenueMaxDuration <= 0)
        return 0;
    // The true difference is positive and fits unsigned, whatever the saved time was.
    const uint64_t away = static_cast<uint64_t>(nowSeconds) - static_cast<uint64_t>(lastLoginTime);
    const auto counted =
        static_cast<int64_t>(std::min<uint64_t>(away, static_cast<uint64_t>(config.OfflineRevenueMaxDuration)));
    // Division drops the unfinished block: with blocks of 60 and a cap of 3600, 150 seconds give 2
    // and 5000 seconds give 60.
    return counted / config.OfflineRevenueCalDuration;
}

async::Task<> OfflineRevenueComponentSystem::ShowOfflineRevenue(framework::EntityScene& rootScene) {
    auto* offline = rootScene.GetComponent<OfflineRevenueComponent>();
    if (!offline) co_return;
    WindowPort& windows = Windows::Get();
    if (windows.IsWindowOpen(WindowType::UIOfflineRevenue)) windows.HideWindow(WindowType::UIOfflineRevenue);
    if (GetRewardValue(*offline) > 0) co_await windows.ShowWindow(WindowType::UIOfflineRevenue, nullptr);
}

async::Task<> OfflineRevenueComponentSystem::ShowOfflineIncome(framework::EntityScene& rootScene) {
    auto* offline = rootScene.GetComponent<OfflineRevenueComponent>();
    if (!offline) co_return;
    // The saves while it waited kept the absence it covers behind their stamp: computed again, it covers
    // that absence and the one just ended.
    const bool waiting = offline->cacheRewardValue > 0;
    // GetRewardValue would return the old amount unchanged while it is positive, so the
    // recalculation is called directly.
    if (waiting) CalRewardValue(*offline);
    WindowPort& windows = Windows::Get();
    if (windows.IsWindowOpen(WindowType::UIOfflineRevenue)) {
        // With nothing waiting, an open window is left alone and no new amount is computed.
        if (waiting) windows.RefreshWindow(WindowType::UIOfflineRevenue);
        co_return;
    }
    if (GetRewardValue(*offline) > 0) co_await windows.ShowWindow(WindowType::UIOfflineRevenue, nullptr);
}

async::Task<> AddIncomeCalculation(framework::EntityScene& rootScene) {
    rootScene.AddComponent<NumericalCalculationComponent>();
    rootScene.AddComponent<OfflineRevenueComponent>();
    co_return;
}

async::Task<> ShowOfflineRevenueStep(framework::EntityScene& rootScene) {
    co_await OfflineRevenueComponentSystem::ShowOfflineRevenue(rootScene);
}

async::Task<> AppFocusEventOfflineIncomeShow::Run(framework::EntityScene& scene, framework::AppFocusEvent a) {
    if (a.isFocus) co_await OfflineRevenueComponentSystem::ShowOfflineIncome(scene);
}

} // namespace economy
