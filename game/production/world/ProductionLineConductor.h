#pragma once

// The conductor of a world: a musical cat in front of the lines, locked until research of the
// special-conductor kind is bought in the current world, then levelled up with gems. While unlocked it
// multiplies every item price of its world; its skin follows the senior-conductor special ad and the
// store's special production line.

#include <cstdint>

#include "game/config/LineConfig.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace production {

/// A component of its World, created with DocWorld.ConductorId.
class ProductionLineConductor final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6033;

    bool isUnlock = false;

    /// The conductor's TbConductor row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocConductor& DocData() const;
};

/// Creation argument: the TbConductor row id.
class ProductionLineConductorAwakeSystem final : public framework::AwakeSystem<ProductionLineConductor, int32_t> {
protected:
    void Awake(ProductionLineConductor& self, const int32_t& configId) override;
};

class ProductionLineConductorDeserializeSystem final : public framework::DeserializeSystem<ProductionLineConductor> {
protected:
    void Deserialize(ProductionLineConductor& self) override;
};

} // namespace production

template <> struct framework::SaveLayout<production::ProductionLineConductor> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &production::ProductionLineConductor::isUnlock, EntityMember::childrenDB,
                   EntityMember::Id};
};
