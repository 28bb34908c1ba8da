/*
 * Adds in 64 bits so that the threshold test sees the true sum even past the 32-bit range, then
 * restarts the count or stores the sum clamped.
 */
#include "game/economy/feature/WrapCounter.h"

#include <algorithm>
#include <limits>

namespace economy {

bool WrapCounterSystem::AddCount(WrapCounter& self, int32_t v) {
    const int64_t sum = int64_t{self.currentCount} + v;
    const bool reached = sum >= self.maxCount;
    // With maxCount 5 and a count of 4, adding 3 gives 7: the count becomes 0 if it resets,
    // otherwise it stays at 7 and the next non-negative add returns true again.
    self.currentCount = reached && self.isResetAtMax
                            ? 0
                            : static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                       std::numeric_limits<int32_t>::max()));
    return reached;
}

void WrapCounterAwakeSystem::Awake(WrapCounter& self, const int32_t& maxCount, const bool& isResetAtMax) {
    self.maxCount = maxCount;
    self.isResetAtMax = isResetAtMax;
}

} // namespace economy
