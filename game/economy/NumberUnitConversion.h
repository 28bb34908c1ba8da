#pragma once

// Short texts and roundings of the numbers the windows show.

namespace economy::NumberUnitConversion {

/// `value` truncated toward zero to `mi` decimal places: 2.79 with 1 place gives 2.7, -2.79 gives -2.7.
/// The scaled value goes through a 32-bit integer, which saturates far outside what the game shows.
[[nodiscard]] double KeepDecimalPlace(double value, int mi);

} // namespace economy::NumberUnitConversion
