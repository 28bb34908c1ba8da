/*
 * Chooses gifts by weight, supplying GiftPossibility to the general weighted pick.
 */
#include "game/config/LiveConfig.h"

#include "game/config/WeightedPick.h"

namespace config {

namespace {
// Widened to 64 bits: two weights of 2,000,000,000 total 4,000,000,000, beyond 32 bits.
std::int64_t Possibility(const DocLiveGift* gift) {
    return gift->GiftPossibility;
}
} // namespace

const DocLiveGift* PickGift(std::span<const DocLiveGift* const> candidates, std::int64_t r) {
    const auto index = PickByWeight(candidates, Possibility, r);
    return index ? candidates[*index] : nullptr;
}

std::int64_t TotalGiftPossibility(std::span<const DocLiveGift* const> candidates) {
    return TotalWeight(candidates, Possibility);
}

} // namespace config
