#pragma once

// What the wallet publishes on the root scene, once per change of a balance (also when it stays the same).
// `newData` is the value handed to the balance before the clamp at 0 (rounded, for money); the windows and
// views re-read the balances, only the statistics flags read it.

#include <cstdint>

namespace economy {

struct MoneyRefreshEvent {
    double newData = 0;
};

struct GemRefreshEvent {
    int32_t newData = 0;
};

struct MusicalCoinRefreshEvent {
    int32_t newData = 0;
};

} // namespace economy
