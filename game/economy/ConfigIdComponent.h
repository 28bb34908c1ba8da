#pragma once

// The identity of a config-driven child: its row id and its neighbours' ids in the chain of its table
// (an id that names no row, 0 by convention, means none).

#include <cstdint>

#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class ConfigIdComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1010;

    int32_t configId = 0;
    int32_t preConfigId = 0;
    int32_t nextConfigId = 0;
};

namespace ConfigIdComponentSystem {

void SetPreConfigId(ConfigIdComponent& self, int32_t preConfigId);
void SetNextConfigId(ConfigIdComponent& self, int32_t nextConfigId);

} // namespace ConfigIdComponentSystem

/// Created with the row id.
class ConfigIdComponentAwakeSystem final : public framework::AwakeSystem<ConfigIdComponent, int32_t> {
protected:
    void Awake(ConfigIdComponent& self, const int32_t& configId) override { self.configId = configId; }
};

} // namespace economy

template <> struct framework::SaveLayout<economy::ConfigIdComponent> {
    using C = economy::ConfigIdComponent;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &C::configId,    EntityMember::childrenDB,
                                               EntityMember::Id,           &C::preConfigId, &C::nextConfigId};
};
