#include "game/economy/RoleComponent.h"

#include "game/economy/OfflineRevenueComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/TimeInfo.h"

namespace economy {

void RoleComponentSystem::RefreshLastLoginTime(RoleComponent& self) {
    self.lastLoginTime = framework::TimeHelper::ClientNowSeconds();
}

void RoleComponentSystem::RefreshBeforeSave(framework::EntityScene& scene) {
    // An offline offer still waiting keeps the absence it pays for: quitting, losing the focus or crashing
    // with it open loses nothing, and the next start offers it again.
    const auto* offline = scene.GetComponent<OfflineRevenueComponent>();
    if (offline && offline->cacheRewardValue > 0) return;
    if (RoleComponent* role = scene.GetComponent<RoleComponent>()) RefreshLastLoginTime(*role);
}

} // namespace economy
