#pragma once

// While the game is closed it earns at the rate it had: when the player comes back, the money earned since
// the last save (every save stamps the role record) is offered once, capped at a configured absence, with a
// second option that multiplies it. The amount is computed when first asked for and kept until claimed; an
// amount left unclaimed is offered again unchanged. The component is not saved.

#include <cstdint>

#include "game/config/ResearchConfig.h"
#include "game/framework/Entity.h"

namespace economy {

class OfflineRevenueComponent final : public framework::Entity {
public:
    /// The offline money computed and not yet claimed; 0 when nothing is pending.
    double cacheRewardValue = 0;
};

namespace OfflineRevenueComponentSystem {

/// Whole blocks of `OfflineRevenueCalDuration` seconds in the absence from `lastLoginTime` to
/// `nowSeconds`, capped at `OfflineRevenueMaxDuration`. A clock set back before the last save counts no
/// absence at all, and a block length of 0 or less gives no blocks.
[[nodiscard]] int64_t CountedUnits(const config::OfflineRevenueConfig& config, int64_t nowSeconds,
                                   int64_t lastLoginTime);

} // namespace OfflineRevenueComponentSystem

} // namespace economy
