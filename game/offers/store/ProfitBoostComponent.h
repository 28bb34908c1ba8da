#pragma once

// The profit boost: a family of the store whose items, bought with gems, run or lengthen one shared boost
// timer; while it runs the multiplier is 2, otherwise 1. No window offers the items yet and no income rule
// reads the multiplier, so in play a boost never starts; the family is created and saved with the store and
// a running boost resumes after a load.

#include <cstdint>

#include "game/config/TimedOfferConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

/// A component of the store. Children: the boost timer, then one item per TbProfitBoost row.
class ProfitBoostComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2015;

    framework::EntityRef<economy::WrapRepeatedRestTimer> actionTimer;
};

class ProfitBoostPurchaseItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2016;

    int32_t configId = 0; // the TbProfitBoost row, also in its ConfigIdComponent

    [[nodiscard]] const config::DocProfitBoost& DocData() const;
};

namespace ProfitBoostComponentSystem {

/// 2 while the boost runs, else 1.
[[nodiscard]] int32_t GetValue(const ProfitBoostComponent& self);
/// After a load: a running boost goes on from its saved rest time; one whose end passed while the game was
/// closed ends at its first tick, with ProfitBoostStopActionEvent, instead of running on for ever.
void ContinueAction(ProfitBoostComponent& self);
/// Publishes ProfitBoostStopActionEvent.
void FinishAction(ProfitBoostComponent& self);
/// Pays the item's Price in gems once, then lengthens a running boost by the item's duration or starts one
/// for it (ProfitBoostStartActionEvent). False, and nothing paid, without the gems or with an empty reward
/// set.
bool Purchase(ProfitBoostComponent& self, ProfitBoostPurchaseItem& item);

} // namespace ProfitBoostComponentSystem

namespace ProfitBoostPurchaseItemSystem {

/// Whether the wallet holds the row's Price in gems.
[[nodiscard]] bool CanPurchase(const ProfitBoostPurchaseItem& self);
/// The boost's duration in seconds: the first reward's Count; fails with std::out_of_range for an empty set.
[[nodiscard]] int32_t GetRewardValue(const ProfitBoostPurchaseItem& self);
/// Buys the item through its family; false without the gems.
bool Purchase(ProfitBoostPurchaseItem& self);

} // namespace ProfitBoostPurchaseItemSystem

/// A new family: the timer, the dictionary, one item per row.
class ProfitBoostComponentAwakeSystem final : public framework::AwakeSystem<ProfitBoostComponent> {
protected:
    void Awake(ProfitBoostComponent& self) override;
};

class ProfitBoostComponentDeserializeSystem final : public framework::DeserializeSystem<ProfitBoostComponent> {
protected:
    void Deserialize(ProfitBoostComponent& self) override;
};

/// Creation argument: the row id.
class ProfitBoostPurchaseItemAwakeSystem final : public framework::AwakeSystem<ProfitBoostPurchaseItem, int32_t> {
protected:
    void Awake(ProfitBoostPurchaseItem& self, const int32_t& configId) override { self.configId = configId; }
};

/// A tick of the boost: 1000 ms less; FinishAction on the tick that ends it.
class ProfitBoostComponentActionTimer final : public framework::ATimer<ProfitBoostComponent> {
protected:
    void Run(ProfitBoostComponent* self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::ProfitBoostComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, economy::SavedChildRef<&offers::ProfitBoostComponent::actionTimer>{},
                   EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::ProfitBoostPurchaseItem> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &offers::ProfitBoostPurchaseItem::configId,
                                               EntityMember::childrenDB, EntityMember::Id};
};
