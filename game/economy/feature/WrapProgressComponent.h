#pragma once

// A bounded progress count (each world's progress counter). Both the count and its end are saved.

#include <cstdint>

#include "game/framework/EntitySave.h"

namespace economy {

class WrapProgressComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1008;

    int32_t progress = 0;
    int32_t endProgress = 0;
};

namespace WrapProgressComponentSystem {

inline void SetEndProgress(WrapProgressComponent& self, int32_t v) {
    self.endProgress = v;
}
[[nodiscard]] inline bool CanAddProgress(const WrapProgressComponent& self) {
    return self.progress < self.endProgress;
}
/// One step more while the end is not reached.
inline bool AddProgress(WrapProgressComponent& self) {
    if (!CanAddProgress(self)) return false;
    ++self.progress;
    return true;
}
[[nodiscard]] inline bool IsMax(const WrapProgressComponent& self) {
    return self.progress >= self.endProgress;
}
/// The fraction done; 0 while there is no end.
[[nodiscard]] inline float GetProgressPercentage(const WrapProgressComponent& self) {
    return self.endProgress == 0 ? 0.0f : static_cast<float>(self.progress) / static_cast<float>(self.endProgress);
}

} // namespace WrapProgressComponentSystem

} // namespace economy

template <> struct framework::SaveLayout<economy::WrapProgressComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &economy::WrapProgressComponent::progress, EntityMember::childrenDB,
                   EntityMember::Id, &economy::WrapProgressComponent::endProgress};
};
