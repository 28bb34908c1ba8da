#pragma once

// The resets of a thing (producers, worlds): a count with an optional limit. A reset is due once the
// thing's level, when it has a WrapLevelComponent, is at its maximum; it brings that level back to 1. The
// limit comes from configuration and is not saved; 0 or less means none.

#include <cstdint>

#include "game/framework/EntitySave.h"

namespace economy {

class WrapResetComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1012;

    int32_t reset = 0;
    int32_t maxReset = 0; // not saved
};

namespace WrapResetComponentSystem {

/// The thing is ready: its level (if it has one) is at the maximum and the limit (if any) is not reached.
[[nodiscard]] bool IsRequiredReset(const WrapResetComponent& self);
[[nodiscard]] inline bool CanReset(const WrapResetComponent& self) {
    return IsRequiredReset(self);
}
/// A free reset when one is due.
bool Reset(WrapResetComponent& self);
/// One reset more; the thing's level goes back to 1 with no experience. Nothing else of the thing changes.
void DoReset(WrapResetComponent& self);
[[nodiscard]] inline bool IsMax(const WrapResetComponent& self) {
    return self.maxReset > 0 && self.reset >= self.maxReset;
}
[[nodiscard]] inline bool IsNeverReset(const WrapResetComponent& self) {
    return self.reset <= 0;
}
inline void SetMaxReset(WrapResetComponent& self, int32_t v) {
    self.maxReset = v;
}

} // namespace WrapResetComponentSystem

namespace WrapResetComponentFactory {

WrapResetComponent& NewComponent(framework::Entity& parent);

} // namespace WrapResetComponentFactory

} // namespace economy

template <> struct framework::SaveLayout<economy::WrapResetComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &economy::WrapResetComponent::reset,
                                               EntityMember::childrenDB, EntityMember::Id};
};
