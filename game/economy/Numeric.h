#pragma once

// The number rules of the model, in one place.
//
// Money is a double that holds a whole number: every change rounds half to even (std::nearbyint under the
// default rounding mode; std::round would send 2.5 to 3) and a balance is never below 0, NaN or infinite.
// Gems and musical coins are 32-bit integers computed in 64 bits and saturated, so no sum can overflow.
// Every floating-point value becomes an integer through the saturating cast (an out-of-range cast is
// undefined behaviour), and durations in seconds become milliseconds in 64 bits.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "game/framework/NumericCast.h"

namespace economy::Numeric {

// -- Money ------------------------------------------------------------------------------------------------

/// Half to even: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0, -2.5 gives -2.
[[nodiscard]] inline double RoundHalfEven(double value) noexcept {
    return std::nearbyint(value);
}

/// Whether a money amount may reach the wallet at all: NaN and the infinities never do.
[[nodiscard]] inline bool IsMoneyAmount(double amount) noexcept {
    return std::isfinite(amount);
}

/// The sum of two finite amounts, held at the largest double instead of overflowing to infinity.
[[nodiscard]] inline double SaturatingSum(double a, double b) noexcept {
    constexpr double largest = std::numeric_limits<double>::max();
    const double sum = a + b;
    if (sum > largest) return largest;
    if (sum < -largest) return -largest;
    return sum;
}

// -- Gems and musical coins -------------------------------------------------------------------------------

[[nodiscard]] constexpr int32_t SaturateToInt32(int64_t value) noexcept {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

[[nodiscard]] constexpr int32_t SaturatingAdd(int32_t a, int32_t b) noexcept {
    return SaturateToInt32(int64_t{a} + b);
}

[[nodiscard]] constexpr int32_t SaturatingSubtract(int32_t a, int32_t b) noexcept {
    return SaturateToInt32(int64_t{a} - b);
}

[[nodiscard]] constexpr int32_t SaturatingMultiply(int32_t a, int32_t b) noexcept {
    return SaturateToInt32(int64_t{a} * b);
}

// -- Conversions ------------------------------------------------------------------------------------------

/// Toward zero, saturated at the int32 limits; NaN gives 0.
template <std::floating_point F> [[nodiscard]] constexpr int32_t TruncToInt32(F value) noexcept {
    return framework::SaturatingCast<int32_t>(value);
}

/// Whole seconds as milliseconds; every 32-bit count of seconds fits.
[[nodiscard]] constexpr int64_t SecondsToMilliseconds(int32_t seconds) noexcept {
    return int64_t{seconds} * 1000;
}

} // namespace economy::Numeric
