#include "game/economy/OfflineRevenueComponent.h"

#include <algorithm>

namespace economy {

int64_t OfflineRevenueComponentSystem::CountedUnits(const config::OfflineRevenueConfig& config, int64_t nowSeconds,
                                                    int64_t lastLoginTime) {
    if (nowSeconds <= lastLoginTime || config.OfflineRevenueCalDuration <= 0 || config.OfflineRevenueMaxDuration <= 0)
        return 0;
    // The true difference is positive and fits unsigned, whatever the saved time was.
    const uint64_t away = static_cast<uint64_t>(nowSeconds) - static_cast<uint64_t>(lastLoginTime);
    const auto counted =
        static_cast<int64_t>(std::min<uint64_t>(away, static_cast<uint64_t>(config.OfflineRevenueMaxDuration)));
    return counted / config.OfflineRevenueCalDuration;
}

} // namespace economy
