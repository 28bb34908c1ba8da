#pragma once

// The last stage of acquiring a thing: the player has acknowledged it by closing its window. Owners publish
// their acknowledgement event only on the call that sets the flag.

#include <cstdint>

#include "game/framework/EntitySave.h"

namespace economy {

class ManualAvailableComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1002;

    bool isManualAvailable = false;
};

namespace ManualAvailableComponentSystem {

[[nodiscard]] inline bool IsManualAvailable(const ManualAvailableComponent& self) {
    return self.isManualAvailable;
}
/// Sets the flag; false when it was set already.
inline bool ManualAvailable(ManualAvailableComponent& self) {
    if (self.isManualAvailable) return false;
    self.isManualAvailable = true;
    return true;
}

} // namespace ManualAvailableComponentSystem

} // namespace economy

template <> struct framework::SaveLayout<economy::ManualAvailableComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &economy::ManualAvailableComponent::isManualAvailable,
                   EntityMember::childrenDB, EntityMember::Id};
};
