#pragma once

// The currencies and the amounts the wallet takes, shared with the configuration rows that name them.
// An amount is passed by value: {Money, amount, 0}, {Gem, 0, n} or {MusicalCoin, 0, n}; the member that
// does not belong to the type is ignored.

#include "game/config/SharedRecords.h"

namespace economy {

using config::CurrencyInfo;
using config::CurrencyType;

} // namespace economy
