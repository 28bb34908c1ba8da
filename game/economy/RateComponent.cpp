/*
 * Passes producer progress to the rate component's feature child and publishes an event when that
 * child reports its activation. The child is created for a new component and looked up again after
 * a load.
 */
#include "game/economy/RateComponent.h"

#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"

namespace economy {

void FeatureContext::RateFeatureActivate(framework::EntityScene& rootScene, const ProducerProgress& progress) {
    const RateComponent* rate = rootScene.GetComponent<RateComponent>();
    WrapFeatureComponent* feature = rate ? rate->featureComponent.Get() : nullptr;
    // Without the component or its child, nothing is activated or sent.
    if (feature && WrapFeatureComponentSystem::Activate(*feature, progress.id, progress.level)) {
        framework::EntityEventSystem::Instance()->Publish(rootScene, RateFeatureActivateEvent{});
    }
}

void RateComponentAwakeSystem::Awake(RateComponent& self) {
    self.featureComponent =
        WrapFeatureComponentFactory::NewChild(self, LoadedTables().Get<config::TbRateConfig>()->RateFeatureId);
}

void RateComponentDeserializeSystem::Deserialize(RateComponent& self) {
    // Points at the restored child, so the saved activation state is used rather than a fresh
    // switch.
    self.featureComponent = LastChildOf<WrapFeatureComponent>(self);
}

} // namespace economy
