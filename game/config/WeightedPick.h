#pragma once

// The weighted draw of the game (live gifts by `GiftPossibility`, turntable sectors by `Weight`): a whole
// number r is drawn uniformly from 0 to the total weight − 1 by the caller, then the items are walked in
// order and the first whose weight is greater than r is chosen, r being reduced by each weight passed.
// Weights are summed in 64 bits, so large weights cannot overflow; a negative weight counts as 0.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace config {

/// The sum of `weight(item)` over the items, each taken as at least 0.
template <class Range, class Weight> [[nodiscard]] std::int64_t TotalWeight(const Range& items, Weight&& weight) {
    std::int64_t total = 0;
    for (const auto& item : items)
        total += std::max<std::int64_t>(0, weight(item));
    return total;
}

/// The position of the item that the draw `r` chooses; none when nothing is chosen (no items, a total
/// weight of 0, or an r outside 0 to the total − 1).
template <class Range, class Weight>
[[nodiscard]] std::optional<std::size_t> PickByWeight(const Range& items, Weight&& weight, std::int64_t r) {
    if (r < 0) return std::nullopt;
    std::size_t index = 0;
    for (const auto& item : items) {
        const std::int64_t w = std::max<std::int64_t>(0, weight(item));
        if (w > r) return index;
        r -= w;
        ++index;
    }
    return std::nullopt;
}

} // namespace config
