#pragma once

// While the game is closed it earns at the rate it had: when the player comes back, the money earned since
// the last save (every save stamps the role record) is offered once, capped at a configured absence, with a
// second option that multiplies it. The amount is computed when first asked for and kept until claimed; an
// amount left unclaimed is offered again, and a return to the game while it waits adds the absence just
// ended. The component is not saved: a save while an offer waits stamps the role record as far back as the
// absence the offer covers, so that a quit or a crash keeps it and the time played meanwhile never counts.
//
// Sections: the component; OfflineRevenueComponentSystem; showing the offer (at game entry and when the
// game regains the focus).

#include <cstdint>

#include "engine/async/Task.h"
#include "game/config/ResearchConfig.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/SaveEvents.h"

namespace economy {

class OfflineRevenueComponent final : public framework::Entity {
public:
    /// The offline money computed and not yet claimed; 0 when nothing is pending.
    double cacheRewardValue = 0;
    /// The seconds away that the pending money counts, before the cap.
    int64_t cacheAwaySeconds = 0;
};

namespace OfflineRevenueComponentSystem {

/// The pending amount, computed first when none is pending.
double GetRewardValue(OfflineRevenueComponent& self);
/// Computes the pending amount from the role record's last save time and the income per second now;
/// nothing when the scene has no wallet or no role record.
void CalRewardValue(OfflineRevenueComponent& self);
/// The pending amount times OfflineRevenueAdMul.
[[nodiscard]] double GetAdRewardValue(const OfflineRevenueComponent& self);
/// Pays the pending amount, then clears it.
void ClaimReward(OfflineRevenueComponent& self);
/// Pays the pending amount times OfflineRevenueAdMul, then clears it.
void ClaimAdReward(OfflineRevenueComponent& self);

[[nodiscard]] int32_t GetOfflineRevenueMaxDuration(const OfflineRevenueComponent& self);
[[nodiscard]] int32_t GetOfflineRevenueCalDuration(const OfflineRevenueComponent& self);
[[nodiscard]] int32_t GetOfflineAdMul(const OfflineRevenueComponent& self);
/// The game's income per second times OfflineRevenueMul: what one counted block pays.
[[nodiscard]] double GetOfflineRevenue(const OfflineRevenueComponent& self);

/// Whole blocks of `OfflineRevenueCalDuration` seconds in the absence from `lastLoginTime` to
/// `nowSeconds`, capped at `OfflineRevenueMaxDuration`. A clock set back before the last save counts no
/// absence at all, and a block length of 0 or less gives no blocks.
[[nodiscard]] int64_t CountedUnits(const config::OfflineRevenueConfig& config, int64_t nowSeconds,
                                   int64_t lastLoginTime);

/// Hides an open offline-revenue window, then asks for it again when an amount is pending; completes once
/// it is shown. Nothing when the scene has no OfflineRevenueComponent.
async::Task<> ShowOfflineRevenue(framework::EntityScene& rootScene);
/// Asks for the offline-revenue window when an amount is pending. An offer still waiting is computed again,
/// so that it takes in the absence just ended; when its window is open already it is only refreshed, and
/// its ad claim goes on. Nothing when the scene has no OfflineRevenueComponent.
async::Task<> ShowOfflineIncome(framework::EntityScene& rootScene);

} // namespace OfflineRevenueComponentSystem

/// The game entry's step that adds the income calculation and then the offline revenue.
async::Task<> AddIncomeCalculation(framework::EntityScene& rootScene);
/// The game entry's step that offers the offline revenue.
async::Task<> ShowOfflineRevenueStep(framework::EntityScene& rootScene);

/// When the game regains the focus, the money earned while it was away is offered.
class AppFocusEventOfflineIncomeShow final : public framework::AEvent<framework::AppFocusEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, framework::AppFocusEvent a) override;
};

} // namespace economy
