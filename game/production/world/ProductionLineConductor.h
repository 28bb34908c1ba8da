#pragma once

// The conductor of a world: a musical cat in front of the lines, locked until research of the
// special-conductor kind is bought in the current world, then levelled up with gems. While unlocked it
// multiplies every item price of its world; its skin follows the senior-conductor special ad and the
// store's special production line.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/config/LineConfig.h"
#include "game/config/SharedRecords.h"
#include "game/economy/income/IncomeInputs.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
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

struct ConductorUnlockEvent {
    framework::EntityRef<ProductionLineConductor> data;
};
struct ConductorLevelUpEvent {
    framework::EntityRef<ProductionLineConductor> data;
};
struct SpecialProductionLinePurchaseEvent {
    framework::EntityRef<ProductionLineConductor> data;
};

namespace ProductionLineConductorSystem {

/// Unlocks without test or cost and publishes ConductorUnlockEvent.
void Unlock(ProductionLineConductor& self);
[[nodiscard]] int32_t GetLevel(const ProductionLineConductor& self);
/// Gems: the formula's price truncated, 2147483647 at most.
[[nodiscard]] config::CurrencyInfo GetLevelUpCost(const ProductionLineConductor& self);
[[nodiscard]] bool CanLevelUp(const ProductionLineConductor& self);
[[nodiscard]] bool IsMax(const ProductionLineConductor& self);
/// Pays the gems and raises the level, publishing ConductorLevelUpEvent; false, and nothing changed, at
/// the maximum or when the gems do not suffice.
bool LevelUp(ProductionLineConductor& self);
/// A free level that stops at the maximum like LevelUp.
void AdUpgradeLevel(ProductionLineConductor& self);
/// The extra price multiplier while unlocked, else 0; item prices are multiplied by this + 1.
[[nodiscard]] float GetAdditionalConductMultiplier(const ProductionLineConductor& self);
[[nodiscard]] economy::ConductorIncomeTerms GetIncomeTerms(const ProductionLineConductor& self);
/// The store's special production line of this conductor's row has been granted.
[[nodiscard]] bool IsPurchase(const ProductionLineConductor& self);
/// SkinList[2] once the special line is granted, [1] while the world's senior-conductor ad runs, else [0].
[[nodiscard]] std::string_view GetSkinName(const ProductionLineConductor& self);
/// Publishes SpecialProductionLinePurchaseEvent.
void Purchase(ProductionLineConductor& self);

/// Research of `researchItemType` was bought: the special-conductor kind unlocks the current world's
/// conductor, once, and opens its window.
void CheckResearchUnlock(framework::EntityScene& rootScene, int32_t researchItemType);
/// The store granted the special production line of world `worldId`: tells its conductor's views.
void RefreshSpecialProductionLine(framework::EntityScene& rootScene, int32_t worldId);

} // namespace ProductionLineConductorSystem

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
