#pragma once

// The one way a floating-point value becomes an integer. A plain cast of an out-of-range value is
// undefined behaviour; here it saturates at the integer's limits, NaN gives 0, and everything in range
// truncates toward zero as a cast would.

#include <cmath>
#include <concepts>
#include <limits>

namespace framework {

template <std::integral I, std::floating_point F> [[nodiscard]] constexpr I SaturatingCast(F value) noexcept {
    if (std::isnan(value)) return 0;
    // The limits are -2^k and 2^k - 1; as F they are -2^k and 2^k (or exact), so these tests leave only
    // values whose truncation fits.
    if (value <= static_cast<F>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (value >= static_cast<F>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

} // namespace framework
