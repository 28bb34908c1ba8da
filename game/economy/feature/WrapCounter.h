#pragma once

// Counts events up to a threshold (interstitial opportunities, pop-up chances). Not saved: every count
// starts again at 0 when the game starts.

#include <cstdint>

#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class WrapCounter final : public framework::Entity {
public:
    int32_t currentCount = 0;
    int32_t maxCount = 0;
    bool isResetAtMax = false;
};

namespace WrapCounterSystem {

/// Adds `v`; true when the sum reaches `maxCount`, and then the count starts again at 0 (when it resets at
/// the maximum): what went past the threshold is not carried over.
bool AddCount(WrapCounter& self, int32_t v);
[[nodiscard]] inline bool IsMaxCount(const WrapCounter& self) {
    return self.currentCount >= self.maxCount;
}
inline void ResetCount(WrapCounter& self) {
    self.currentCount = 0;
}

} // namespace WrapCounterSystem

/// Creation arguments: the threshold and whether the count starts again on reaching it.
class WrapCounterAwakeSystem final : public framework::AwakeSystem<WrapCounter, int32_t, bool> {
protected:
    void Awake(WrapCounter& self, const int32_t& maxCount, const bool& isResetAtMax) override;
};

} // namespace economy
