/*
 * Gives the shared weighted-pick helpers a turntable's rewards and one weight function, so total
 * and pick use the same weights.
 */
#include "game/config/TimedOfferConfig.h"

#include "game/config/WeightedPick.h"

namespace config {

namespace {
std::int64_t SectorWeight(const DocTurntableRewardProbability& sector) {
    return sector.Weight;
}
} // namespace

std::int64_t DocTurntable::TotalWeight() const {
    // The `config::` prefix is needed: the member of the same name hides the free function.
    return config::TotalWeight(Rewards, SectorWeight);
}

std::optional<std::size_t> DocTurntable::PickSector(std::int64_t r) const {
    return PickByWeight(Rewards, SectorWeight, r);
}

} // namespace config
