#pragma once

// How many times a daily-limited action was used today. It does not watch the clock: each owner resets it
// from its handler of the daily boundary. The limit comes from configuration and is not saved; owners set
// it again after every load.

#include <cstdint>

#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class WrapDailyTimes final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1005;

    int32_t times = 0;
    int32_t maxTimes = 0; // not saved
};

namespace WrapDailyTimesSystem {

/// One more use, unless the limit is reached.
inline void AddTimes(WrapDailyTimes& self) {
    if (self.times < self.maxTimes) ++self.times;
}
[[nodiscard]] inline bool IsMax(const WrapDailyTimes& self) {
    return self.times >= self.maxTimes;
}
inline void ResetTimes(WrapDailyTimes& self) {
    self.times = 0;
}
inline void SetMaxTimers(WrapDailyTimes& self, int32_t max) {
    self.maxTimes = max;
}

} // namespace WrapDailyTimesSystem

namespace WrapDailyTimesFactory {

WrapDailyTimes& NewChild(framework::Entity& parent, int32_t maxTimes);
WrapDailyTimes& NewComponent(framework::Entity& parent, int32_t maxTimes);

} // namespace WrapDailyTimesFactory

/// Creation argument: the daily limit.
class WrapDailyTimesAwakeSystem final : public framework::AwakeSystem<WrapDailyTimes, int32_t> {
protected:
    void Awake(WrapDailyTimes& self, const int32_t& maxTimes) override {
        self.times = 0;
        self.maxTimes = maxTimes;
    }
};

} // namespace economy

template <> struct framework::SaveLayout<economy::WrapDailyTimes> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &economy::WrapDailyTimes::times,
                                               EntityMember::childrenDB, EntityMember::Id};
};
