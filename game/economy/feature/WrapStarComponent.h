#pragma once

// Stars earned by steps: one star each `interval` steps (a producer's stars from its level-ups), or one per
// step while the interval is 0 (a world's star total). The interval is not saved; owners set it again.

#include <cstdint>

#include "game/framework/EntitySave.h"

namespace economy {

class WrapStarComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1009;

    int32_t star = 0;
    int32_t starProgress = 0; // steps since the last star
    int32_t interval = 0;     // not saved
};

namespace WrapStarComponentSystem {

/// One step; true when it earns a star, which starts the next interval at 0.
inline bool AddStar(WrapStarComponent& self) {
    ++self.starProgress;
    if (self.starProgress < self.interval) return false;
    ++self.star;
    self.starProgress = 0;
    return true;
}
inline void SetStarInterval(WrapStarComponent& self, int32_t v) {
    self.interval = v;
}
[[nodiscard]] inline int32_t GetStarInterval(const WrapStarComponent& self) {
    return self.interval;
}
/// How far the present interval is filled; 0 while there is no interval.
[[nodiscard]] inline float GetProgressInInterval(const WrapStarComponent& self) {
    return self.interval == 0 ? 0.0f : static_cast<float>(self.starProgress) / static_cast<float>(self.interval);
}
/// No stars, and one step already taken: a producer's starting state.
inline void Reset(WrapStarComponent& self) {
    self.star = 0;
    self.starProgress = 1;
}

} // namespace WrapStarComponentSystem

} // namespace economy

template <> struct framework::SaveLayout<economy::WrapStarComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &economy::WrapStarComponent::star, EntityMember::childrenDB,
                   EntityMember::Id, &economy::WrapStarComponent::starProgress};
};
