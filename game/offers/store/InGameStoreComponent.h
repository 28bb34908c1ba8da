#pragma once

// The in-game store: a saved component of the root scene that owns one component per offer family and three
// feature switches, one for the store itself (a component) and two for store buttons of the main screen
// (children). Windows reach every family as a component of this one entity.
//
// A store made for a new game adds the thirteen families, then the switches. A loaded store keeps what was
// saved and adds, after the load, any family or switch the save lacks, so an older or damaged save never
// loses a feature for good.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SystemTypes.h"

namespace offers {

class InGameStoreComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 2011;

    framework::EntityRef<economy::WrapFeatureComponent> uiMainAdGemFeatureComponent; // a child
    framework::EntityRef<economy::WrapFeatureComponent> uiMainNoAdFeatureComponent;  // a child
    /// The store's ids of the payments granted that the store may still list as unfinished: saved with the
    /// grant, so that a payment granted just before a crash is finished at the next start, not granted
    /// again. None in a save written before they were kept.
    std::optional<std::vector<std::string>> grantedPayments;
};

namespace InGameStoreComponentSystem {

/// Offers a producer's row id and level to the store switch: true, with InGameStoreFeatureActiveEvent, on
/// the call that turns it on; false otherwise.
bool FeatureActivate(InGameStoreComponent& self, int32_t id, int32_t value);
/// The same for the gem-ad button's switch, with UIMainAdGemFeatureActiveEvent.
bool UIMainAdGemFeatureActivate(InGameStoreComponent& self, int32_t id, int32_t value);
/// The same for the no-ads button's switch, with UIMainNoAdFeatureActiveEvent.
bool UIMainNoAdFeatureActivate(InGameStoreComponent& self, int32_t id, int32_t value);
/// Whether the store switch is on.
[[nodiscard]] bool IsFeatureActivate(const InGameStoreComponent& self);

/// The offer family `T` of the root scene's store; null without a store or without that family.
template <class T> [[nodiscard]] T* GetFamily(const framework::EntityScene& rootScene) {
    const auto* store = rootScene.GetComponent<InGameStoreComponent>();
    return store ? store->GetComponent<T>() : nullptr;
}

} // namespace InGameStoreComponentSystem

namespace FeatureContext {

/// The first activation step: the store switch, then the gem-ad button's, then the no-ads button's.
void InGameStoreFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureContext

/// A new store: the families in their order, then the store switch, then the two button switches.
class InGameStoreComponentAwakeSystem final : public framework::AwakeSystem<InGameStoreComponent> {
protected:
    void Awake(InGameStoreComponent& self) override;
};

/// After a load: the button switches found again among the children by their row, and whatever family or
/// switch the save lacked added.
class InGameStoreComponentDeserializeSystem final : public framework::DeserializeSystem<InGameStoreComponent> {
protected:
    void Deserialize(InGameStoreComponent& self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::InGameStoreComponent> {
    using C = offers::InGameStoreComponent;
    static constexpr auto members = std::tuple{
        EntityMember::componentsDB, economy::SavedChildRef<&C::uiMainAdGemFeatureComponent>{}, EntityMember::childrenDB,
        EntityMember::Id,           economy::SavedChildRef<&C::uiMainNoAdFeatureComponent>{},  &C::grantedPayments};
};
