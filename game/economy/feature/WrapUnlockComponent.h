#pragma once

// The first stage of acquiring a thing: unlocked, bought with a currency or granted by the owner. Every
// thing starts locked; the flag never goes back. The operations are WrapUnlockComponentSystem's, beside
// the wallet and the chains' unlock index they reach.

#include <cstdint>

#include "game/framework/EntitySave.h"

namespace economy {

class WrapUnlockComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1003;

    bool isUnlock = false;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::WrapUnlockComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &economy::WrapUnlockComponent::isUnlock,
                                               EntityMember::childrenDB, EntityMember::Id};
};
