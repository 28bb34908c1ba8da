#include "game/economy/RoleComponent.h"

#include "game/economy/OfflineRevenueComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/TimeInfo.h"

namespace economy {

void RoleComponentSystem::RefreshLastLoginTime(RoleComponent& self) {
    self.lastLoginTime = framework::TimeHelper::ClientNowSeconds();
}

void RoleComponentSystem::RefreshBeforeSave(framework::EntityScene& scene) {
    RoleComponent* role = scene.GetComponent<RoleComponent>();
    if (!role) return;
    RefreshLastLoginTime(*role);
    // An offline offer still waiting keeps the absence it pays for, and only that: quitting, losing the
    // focus or crashing with it open loses nothing, and the time played meanwhile is not offline time.
    const auto* offline = scene.GetComponent<OfflineRevenueComponent>();
    if (offline && offline->cacheRewardValue > 0) role->lastLoginTime -= offline->cacheAwaySeconds;
}

} // namespace economy
