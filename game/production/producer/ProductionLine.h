#pragma once

// The production lines of a world and their list. A line is unlocked with money (its price grows with the
// world's multiplier), acknowledged at once and then waits for its availability countdown; its producers
// work only once it is available. When the last producer of a line is unlocked the next line unlocks in
// the same step, if its price can be paid.

#include <cstdint>

#include "game/config/LineConfig.h"
#include "game/economy/income/IncomeInputs.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"
#include "game/production/world/IncomeCache.h"

namespace production {

/// A child of its world's ProductionLineComponent, created with its TbProductionLine row id.
class ProductionLine final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6032;

    // Not saved: the line's income terms, kept while its world's income inputs stay the same.
    KeptIncomeTerms<economy::LineIncomeTerms> keptIncomeTerms;

    /// The line's TbProductionLine row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocProductionLine& DocData() const;
};

/// The lines of a world: a component of the World, created with DocWorld.ProductionLineId.
class ProductionLineComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6031;
};

class ProductionLineAwakeSystem final : public framework::AwakeSystem<ProductionLine, int32_t> {
protected:
    void Awake(ProductionLine& self, const int32_t& configId) override;
};

class ProductionLineDeserializeSystem final : public framework::DeserializeSystem<ProductionLine> {
protected:
    void Deserialize(ProductionLine& self) override;
};

class ProductionLineComponentAwakeSystem final : public framework::AwakeSystem<ProductionLineComponent, int32_t> {
protected:
    void Awake(ProductionLineComponent& self, const int32_t& firstConfigId) override;
};

class ProductionLineComponentDeserializeSystem final : public framework::DeserializeSystem<ProductionLineComponent> {
protected:
    void Deserialize(ProductionLineComponent& self) override;
};

} // namespace production

template <> struct framework::SaveLayout<production::ProductionLine> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::ProductionLineComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
