#pragma once

// The role record: when the player's game was last saved. Every save refreshes it, so the offline
// revenue counts the time since the last save; a save while an offline offer waits unclaimed stamps it as
// far back as the absence that offer covers, so that the offer is not lost.

#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

#include <cstdint>

namespace framework {
class EntityScene;
}

namespace economy {

class RoleComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 2001;

    int64_t lastLoginTime = 0; // UTC seconds of the last save
};

namespace RoleComponentSystem {

/// Sets `lastLoginTime` to the current UTC seconds.
void RefreshLastLoginTime(RoleComponent& self);
/// The refresh of the root scene's role record that runs before every save (SaveIOComponent::beforeSave),
/// set back by the absence of an offline offer that waits unclaimed.
void RefreshBeforeSave(framework::EntityScene& scene);

} // namespace RoleComponentSystem

class RoleComponentAwakeSystem final : public framework::AwakeSystem<RoleComponent> {
protected:
    void Awake(RoleComponent& self) override { RoleComponentSystem::RefreshLastLoginTime(self); }
};

} // namespace economy

template <> struct framework::SaveLayout<economy::RoleComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id,
                                               &economy::RoleComponent::lastLoginTime};
};
