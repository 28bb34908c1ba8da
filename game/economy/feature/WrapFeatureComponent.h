#pragma once

// A feature switch: bound to a TbFeature row, it turns on once and for good when a producer whose row id is
// at or after the row's ActiveId reaches the row's ActiveValue in level. At creation and after a load it
// checks itself against the producer the row names, and turns on silently when that one already qualifies.
// The switch publishes nothing: its owner publishes its own event on the call that turned it on.

#include <cstdint>

#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class WrapFeatureComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1006;

    int32_t configId = 0; // the TbFeature row
    bool active = false;
};

namespace WrapFeatureComponentSystem {

[[nodiscard]] inline bool IsActivate(const WrapFeatureComponent& self) {
    return self.active;
}
/// Off, `id` at or after the row's ActiveId and `value` at or above its ActiveValue. A `configId` that is not
/// a TbFeature row fails with the table's lookup error.
[[nodiscard]] bool CanActivate(const WrapFeatureComponent& self, int32_t id, int32_t value);
/// Turns the switch on when CanActivate holds: true only on that one call.
bool Activate(WrapFeatureComponent& self, int32_t id, int32_t value);
/// The first child switch of `parent` bound to the row `configId`, or null: where a loaded owner finds its
/// saved switch of that row again.
[[nodiscard]] WrapFeatureComponent* FindChild(const framework::Entity& parent, int32_t configId);

} // namespace WrapFeatureComponentSystem

namespace WrapFeatureComponentFactory {

WrapFeatureComponent& NewChild(framework::Entity& parent, int32_t configId);
WrapFeatureComponent& NewComponent(framework::Entity& parent, int32_t configId);

} // namespace WrapFeatureComponentFactory

/// Creation argument: the TbFeature row id.
class WrapFeatureComponentAwakeSystem final : public framework::AwakeSystem<WrapFeatureComponent, int32_t> {
protected:
    void Awake(WrapFeatureComponent& self, const int32_t& configId) override;
};

class WrapFeatureComponentDeserializeSystem final : public framework::DeserializeSystem<WrapFeatureComponent> {
protected:
    void Deserialize(WrapFeatureComponent& self) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::WrapFeatureComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &economy::WrapFeatureComponent::configId, EntityMember::childrenDB,
                   EntityMember::Id, &economy::WrapFeatureComponent::active};
};
