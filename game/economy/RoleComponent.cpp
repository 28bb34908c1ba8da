#include "game/economy/RoleComponent.h"

#include "game/framework/EntityScene.h"
#include "game/framework/TimeInfo.h"

namespace economy {

void RoleComponentSystem::RefreshLastLoginTime(RoleComponent& self) {
    self.lastLoginTime = framework::TimeHelper::ClientNowSeconds();
}

void RoleComponentSystem::RefreshBeforeSave(framework::EntityScene& scene) {
    if (RoleComponent* role = scene.GetComponent<RoleComponent>()) RefreshLastLoginTime(*role);
}

} // namespace economy
