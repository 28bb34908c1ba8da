#pragma once

// A record of the starting money, kept in the save beside the wallet; no rule reads or changes it after
// creation.

#include <cstdint>

#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class CurrencyComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 2002;

    double money = 0;
};

/// Sets `money` to TbCommonConfig.OriginMoney.
class CurrencyComponentAwakeSystem final : public framework::AwakeSystem<CurrencyComponent> {
protected:
    void Awake(CurrencyComponent& self) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::CurrencyComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id,
                                               &economy::CurrencyComponent::money};
};
