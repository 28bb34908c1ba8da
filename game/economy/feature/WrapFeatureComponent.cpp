/*
 * Keeps a one-way switch: Activate tests the row's conditions through CanActivate and then sets
 * the flag, which nothing here clears after creation. Creation and loading both end in the
 * self-check of FeatureContext, which comes back to Activate with the producer it found.
 */
#include "game/economy/feature/WrapFeatureComponent.h"

#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/LoadedTables.h"

namespace economy {

namespace WrapFeatureComponentSystem {

bool CanActivate(const WrapFeatureComponent& self, int32_t id, int32_t value) {
    if (self.active) return false;
    const config::DocFeature& row = LoadedTables().Get<config::TbFeature>().Get(self.configId);
    // Ids are compared by order, not equality: with ActiveId 3 and ActiveValue 10, producer 4 at
    // level 10 qualifies, but producer 4 at level 9 and producer 2 at level 50 do not.
    return id >= row.ActiveId && value >= row.ActiveValue;
}

bool Activate(WrapFeatureComponent& self, int32_t id, int32_t value) {
    if (!CanActivate(self, id, value)) return false;
    self.active = true;
    return true;
}

WrapFeatureComponent* FindChild(const framework::Entity& parent, int32_t configId) {
    for (const auto& child : parent.Children()) {
        // The type test must come before the static_cast, which checks nothing itself.
        if (!framework::IsA<WrapFeatureComponent>(*child.value)) continue;
        auto& feature = static_cast<WrapFeatureComponent&>(*child.value);
        if (feature.configId == configId) return &feature;
    }
    return nullptr;
}

} // namespace WrapFeatureComponentSystem

namespace WrapFeatureComponentFactory {

WrapFeatureComponent& NewChild(framework::Entity& parent, int32_t configId) {
    return parent.AddChild<WrapFeatureComponent>(configId);
}

WrapFeatureComponent& NewComponent(framework::Entity& parent, int32_t configId) {
    return parent.AddComponent<WrapFeatureComponent>(configId);
}

} // namespace WrapFeatureComponentFactory

void WrapFeatureComponentAwakeSystem::Awake(WrapFeatureComponent& self, const int32_t& configId) {
    self.configId = configId;
    self.active = false;
    // Needs configId and active set first, since the self-check returns early on an active switch
    // and finds its row by configId.
    FeatureContext::SelfCheckActivate(self);
}

void WrapFeatureComponentDeserializeSystem::Deserialize(WrapFeatureComponent& self) {
    // A switch saved as on returns at once; one saved as off is tested again against the current
    // tables and producer.
    FeatureContext::SelfCheckActivate(self);
}

} // namespace economy
