#pragma once

// The operations of a world's achievements: the switch, counting collected money, the display list, the
// bonus for the income formula and claiming one milestone.
//
// Sections: AchievementComponentSystem; AchievementSystem; the feature activation step; the handler.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/config/ResearchConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityScene.h"
#include "game/production/achievement/Achievement.h"

namespace production {

class World;

namespace AchievementComponentSystem {

/// Offers a producer's row id and level to the switch; publishes AchievementActiveEvent on the call that
/// turns it on.
void Activate(AchievementComponent& self, int32_t v1, int32_t v2);
[[nodiscard]] bool IsActivate(const AchievementComponent& self);
/// While the switch is on, counts `money` toward every achievement not yet reached; counts nothing while
/// it is off.
void AddAchievement(AchievementComponent& self, double money);
/// Sorts the achievements by target, lowest first (equal targets keep their chain order), and lists the
/// first four, claimed or not.
void PopulateToUnlockList(AchievementComponent& self);
/// The sum of RewardValue of the claimed achievements of `type` whose Condition is `conditionValue`; the
/// sums are kept until an achievement is claimed.
[[nodiscard]] float GetTotalOneTypeSum(const AchievementComponent& self, config::AchievementItemType type,
                                       int32_t conditionValue);
/// The listed achievements that are reached and not claimed.
[[nodiscard]] int32_t GetTotalRedDotCount(const AchievementComponent& self);
/// The achievements by row id; fails with std::logic_error on a component without its dictionary.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const AchievementComponent& self);
/// The reached achievements, in the order they were reached (after a load: in chain order).
[[nodiscard]] economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const AchievementComponent& self);

} // namespace AchievementComponentSystem

namespace AchievementSystem {

/// Adds `point` to the sum; marks the achievement reached, free, once the sum reaches the target.
void AddAchievementPoint(Achievement& self, double point);
/// The target: AchievementPoint x 10 ^ AchievementPointUnit.
[[nodiscard]] double GetAchievementPoint(const Achievement& self);
/// Reached.
[[nodiscard]] bool IsUnlock(const Achievement& self);
/// Claimed.
[[nodiscard]] bool IsMax(const Achievement& self);
/// Reached and not claimed.
[[nodiscard]] bool CanLevelUp(const Achievement& self);
/// Claims the achievement, free: rebuilds the display list and publishes AchievementLevelUpEvent. False,
/// and nothing changed, unless CanLevelUp holds.
bool LevelUp(Achievement& self);
/// The current world, whose achievements the window shows.
[[nodiscard]] World* GetWorld(const Achievement& self);

} // namespace AchievementSystem

namespace FeatureActivate {

/// Step 10: the achievement switch of the current world.
void AchievementFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

/// Counts a collection of the sale pot toward the current world's achievements.
class AddMoneyCheckAchievementEventAchievementUnlock final : public framework::AEvent<AddMoneyCheckAchievementEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, AddMoneyCheckAchievementEvent a) override;
};

} // namespace production
