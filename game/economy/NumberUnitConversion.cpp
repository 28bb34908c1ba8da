#include "game/economy/NumberUnitConversion.h"

#include <cmath>
#include <cstdint>

#include "game/framework/NumericCast.h"

namespace economy::NumberUnitConversion {

double KeepDecimalPlace(double value, int mi) {
    const double p = std::pow(10.0, mi);
    return framework::SaturatingCast<std::int32_t>(value * p) / p;
}

} // namespace economy::NumberUnitConversion
