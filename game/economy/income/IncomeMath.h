#pragma once

// The single-precision power the income formulas share.

#include <cmath>

namespace economy::IncomeMath {

/// A power in single precision: computed in double and rounded once to float, so it does not depend on
/// the float overloads of the maths library.
[[nodiscard]] inline float PowF(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

} // namespace economy::IncomeMath
