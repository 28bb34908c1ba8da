#pragma once

// The arithmetic steps the income formulas share.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace economy::IncomeMath {

/// A power in single precision: computed in double and rounded once to float, so it does not depend on
/// the float overloads of the maths library.
[[nodiscard]] inline float PowF(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

/// Money rounded to a whole number, ties to even (the default rounding mode), as the wallet rounds.
[[nodiscard]] inline double RoundMoney(double value) {
    return std::nearbyint(value);
}

/// A 64-bit result clamped into the 32-bit range.
[[nodiscard]] constexpr int32_t SaturatingInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace economy::IncomeMath
