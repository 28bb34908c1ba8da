#pragma once

// The switch that decides when the game first asks for a store rating. When producer progress turns it on,
// RateFeatureActivateEvent tells the interface to open the rating window, once.

#include <cstdint>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

/// The rating feature has just switched on.
struct RateFeatureActivateEvent {};

class RateComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 9003;

    framework::EntityRef<WrapFeatureComponent> featureComponent; // a child, for TbRateConfig.RateFeatureId
};

namespace FeatureContext {

/// The rating step of the activation: offers the producer to the rating switch and publishes
/// RateFeatureActivateEvent on the call that turns it on.
void RateFeatureActivate(framework::EntityScene& rootScene, const ProducerProgress& progress);

} // namespace FeatureContext

class RateComponentAwakeSystem final : public framework::AwakeSystem<RateComponent> {
protected:
    void Awake(RateComponent& self) override;
};

class RateComponentDeserializeSystem final : public framework::DeserializeSystem<RateComponent> {
protected:
    void Deserialize(RateComponent& self) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::RateComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, economy::SavedChildRef<&economy::RateComponent::featureComponent>{},
                   EntityMember::childrenDB, EntityMember::Id};
};
