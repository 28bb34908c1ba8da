#pragma once

// The special production lines: a one-time offer per world, granted through the grant road. Once granted,
// that world's conductor adds TbStoreConfig.SpecialProductionLineMul to its income multiplier for the rest
// of the game, asking the store each time the multiplier is computed. The
// grant hands out no rewards (the row's reward set is only shown); it marks the line as owned and publishes
// StoreSpecialProductionLineEvent with the row's WorldId. A row's Id, its WorldId and the Id of that world's
// conductor row are the same number.

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "game/config/LineConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/store/StoreEvents.h"

namespace offers {

/// One line per TbSpecialProductionLine row, a child of SpecialProductionLineComponent.
class SpecialProductionLineItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2024;

    bool hasPurchased = false;

    [[nodiscard]] const config::DocSpecialProductionLine& DocData() const;
};

/// A component of the store; the lines in its ConfigIdChildDictComponent, in row order.
class SpecialProductionLineComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2023;
};

namespace SpecialProductionLineComponentSystem {

[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const SpecialProductionLineComponent& self);
/// The line of the row `configId`, or null.
[[nodiscard]] SpecialProductionLineItem* GetChild(const SpecialProductionLineComponent& self, int32_t configId);
/// Whether some line can be shown: the store shows its conductor-pack group only then.
[[nodiscard]] bool CanShow(const SpecialProductionLineComponent& self);
/// Whether the line of the row `configId` was granted; false without a store or without that line. The
/// conductor asks it with its own row id for its multiplier and its skin.
[[nodiscard]] bool IsPurchased(const framework::EntityScene& rootScene, int32_t configId);

} // namespace SpecialProductionLineComponentSystem

namespace SpecialProductionLineItemSystem {

/// The grant: false, and nothing published, once owned; otherwise owned for good and
/// StoreSpecialProductionLineEvent with the row's WorldId.
bool Purchase(SpecialProductionLineItem& self);
/// Not owned, and the row's world exists with its conductor unlocked.
[[nodiscard]] bool CanShow(const SpecialProductionLineItem& self);
[[nodiscard]] inline bool CanPurchase(const SpecialProductionLineItem& self) {
    return !self.hasPurchased;
}
[[nodiscard]] std::string GetOfferId(const SpecialProductionLineItem& self);

} // namespace SpecialProductionLineItemSystem

/// Tells the conductor of the granted line's world, which announces the upgraded line to its views.
class StoreSpecialProductionLineEventRefresh final : public framework::AEvent<StoreSpecialProductionLineEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, StoreSpecialProductionLineEvent a) override;
};

/// A new family: the dictionary and one line per row, in row order.
class SpecialProductionLineComponentAwakeSystem final : public framework::AwakeSystem<SpecialProductionLineComponent> {
protected:
    void Awake(SpecialProductionLineComponent& self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::SpecialProductionLineItem> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &offers::SpecialProductionLineItem::hasPurchased,
                   EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::SpecialProductionLineComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
