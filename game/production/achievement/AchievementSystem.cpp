/*
 * Counts collected money toward achievements and turns reached ones into bonuses. Money from the
 * sale event goes to the current world's list, which adds it to each achievement not yet reached;
 * one that meets its target is unlocked and can then be claimed through LevelUp. Claiming drops
 * the stored bonus sums, refreshes the display list and tells the world that its income inputs
 * changed. Progress and claims depend on the two stage components that each achievement receives
 * when it is created.
 */
#include "game/production/achievement/AchievementSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/economy/FeatureHelpers.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/world/Publish.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

// Reaching and claiming are free; the stages take a price all the same.
constexpr config::CurrencyInfo kFree{config::CurrencyType::Money, 0, 0};

// Both stages are added when an achievement awakes, so a missing one is a broken entity and throws
// instead of passing for locked or unclaimed.
template <class T> T& Part(const Achievement& self) {
    auto* part = self.GetComponent<T>();
    if (!part) throw std::logic_error("an achievement without its level or unlock stage");
    return *part;
}

} // namespace

// -- AchievementComponentSystem -------------------------------------------------------------------------------

void AchievementComponentSystem::Activate(AchievementComponent& self, int32_t v1, int32_t v2) {
    auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    // The event goes out on the call that turns the switch on, not on each level a producer gains.
    if (feature && economy::WrapFeatureComponentSystem::Activate(*feature, v1, v2))
        PublishOn(self, AchievementActiveEvent{});
}

bool AchievementComponentSystem::IsActivate(const AchievementComponent& self) {
    const auto* feature = self.GetComponent<economy::WrapFeatureComponent>();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

void AchievementComponentSystem::AddAchievement(AchievementComponent& self, double money) {
    // Money collected while the switch is off is dropped and not made up for later.
    if (!IsActivate(self)) return;
    for (const auto& entry : GetChildDict(self).dict) {
        framework::Entity* child = entry.value.Get();
        if (!child || !framework::IsA<Achievement>(*child)) continue;
        auto& achievement = static_cast<Achievement&>(*child);
        // Each open achievement receives the whole amount: collecting 500 adds 500 to every one of
        // them. A reached one is skipped, so its total stops growing.
        if (!AchievementSystem::IsUnlock(achievement)) AchievementSystem::AddAchievementPoint(achievement, money);
    }
}

// A stable sort on a strict order: achievements of equal target keep their chain order, so the window lists
// the same four from one run to the next.
void AchievementComponentSystem::PopulateToUnlockList(AchievementComponent& self) {
    // The comparison dereferences both references untested, so childList must hold only live
    // achievements here.
    std::stable_sort(self.childList.begin(), self.childList.end(), [](const auto& a, const auto& b) {
        return AchievementSystem::GetAchievementPoint(*a) < AchievementSystem::GetAchievementPoint(*b);
    });
    // A chain shorter than the window's size is listed whole: 3 achievements give 3 entries, and
    // the copy does not run past the end.
    const size_t listed = std::min(self.childList.size(), AchievementComponent::kUnlockListSize);
    self.childToUpradeList.assign(self.childList.begin(), self.childList.begin() + static_cast<ptrdiff_t>(listed));
}

float AchievementComponentSystem::GetTotalOneTypeSum(const AchievementComponent& self, config::AchievementItemType type,
                                                     int32_t conditionValue) {
    // The callback feeds in the claimed achievements of every type and condition, not just the
    // pair asked for, as the sums are kept by both keys. LevelUp must invalidate them whenever a
    // claim adds to this set.
    return self.bonusSums.Get(static_cast<int32_t>(type), conditionValue, [&](auto&& add) {
        for (const auto& achievement : self.childList) {
            if (!achievement || !AchievementSystem::IsMax(*achievement)) continue;
            const config::DocAchievement& row = achievement->DocData();
            add(static_cast<int32_t>(row.Type), row.Condition, row.RewardValue);
        }
    });
}

int32_t AchievementComponentSystem::GetTotalRedDotCount(const AchievementComponent& self) {
    int32_t count = 0;
    // Counts within the display list only, so the result is at most kUnlockListSize even if more
    // achievements wait to be claimed.
    for (const auto& achievement : self.childToUpradeList) {
        if (achievement && AchievementSystem::CanLevelUp(*achievement)) ++count;
    }
    return count;
}

economy::ConfigIdChildDictComponent& AchievementComponentSystem::GetChildDict(const AchievementComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("an achievement list without its dictionary");
    return *dict;
}

economy::ConfigIdUnlockChildDictComponent&
AchievementComponentSystem::GetUnlockChildDict(const AchievementComponent& self) {
    auto* index = GetChildDict(self).GetComponent<economy::ConfigIdUnlockChildDictComponent>();
    if (!index) throw std::logic_error("an achievement list without its index of reached achievements");
    return *index;
}

// -- AchievementSystem ------------------------------------------------------------------------------------------

void AchievementSystem::AddAchievementPoint(Achievement& self, double point) {
    self.totalAchievementPoint += point;
    // Meeting the target exactly is enough. With a target of 1000 and 900 counted, adding 200
    // gives 1100 and unlocks it; the surplus stays in this total and is not passed on.
    if (self.totalAchievementPoint < GetAchievementPoint(self)) return;
    if (auto* owner = self.GetParent<AchievementComponent>())
        economy::WrapUnlockComponentSystem::Unlock(Part<economy::WrapUnlockComponent>(self), *owner, kFree);
}

double AchievementSystem::GetAchievementPoint(const Achievement& self) {
    const config::DocAchievement& row = self.DocData();
    // The target is stored as a number and a power of ten: 2.5 with unit 3 is 2500.
    return row.AchievementPoint * std::pow(10.0, row.AchievementPointUnit);
}

bool AchievementSystem::IsUnlock(const Achievement& self) {
    return Part<economy::WrapUnlockComponent>(self).isUnlock;
}

bool AchievementSystem::IsMax(const Achievement& self) {
    return economy::WrapLevelComponentSystem::IsMax(Part<economy::WrapLevelComponent>(self));
}

bool AchievementSystem::CanLevelUp(const Achievement& self) {
    // The claimable state lies between the two stages: reached, but not yet at the maximum level
    // that marks a claim.
    return IsUnlock(self) && !IsMax(self);
}

// Claiming is tested here, not only by the window's button: a milestone not yet reached pays no bonus.
bool AchievementSystem::LevelUp(Achievement& self) {
    if (!CanLevelUp(self)) return false;
    // A refused level-up returns before the sums, the list or the world are touched.
    if (!economy::LevelHelper::LevelUp(Part<economy::WrapLevelComponent>(self), kFree)) return false;
    if (auto* owner = self.GetParent<AchievementComponent>()) {
        // The sums are dropped before InputsChanged, so income worked out from then on can't use a
        // sum that lacks the new bonus.
        owner->bonusSums.Invalidate();
        AchievementComponentSystem::PopulateToUnlockList(*owner);
    }
    if (World* world = WorldSystem::FindWorldOf(self)) WorldIncome::InputsChanged(*world);
    // Published last, so listeners see the new level, the refreshed list and the world already
    // notified.
    PublishOn(self, AchievementLevelUpEvent{});
    return true;
}

World* AchievementSystem::GetWorld(const Achievement& self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    // Gives the scene's current world and does not look at the achievement's parents; LevelUp asks
    // FindWorldOf instead. Null when the achievement is in no scene.
    return scene ? WorldSystem::GetCurrentWorld(*scene) : nullptr;
}

// -- Feature activation and the handler -----------------------------------------------------------------------------

void FeatureActivate::AchievementFeatureActive(framework::EntityScene& rootScene,
                                               const economy::ProducerProgress& progress) {
    World* world = WorldSystem::GetCurrentWorld(rootScene);
    // Only the current world's list is offered the progress; with no current world, or one without
    // achievements, nothing happens.
    if (auto* achievements = world ? world->GetComponent<AchievementComponent>() : nullptr)
        AchievementComponentSystem::Activate(*achievements, progress.id, progress.level);
}

async::Task<> AddMoneyCheckAchievementEventAchievementUnlock::Run(framework::EntityScene& scene,
                                                                  AddMoneyCheckAchievementEvent a) {
    // The event carries an amount but no world, so the money is credited to the world that is
    // current when the handler runs.
    World* world = WorldSystem::GetCurrentWorld(scene);
    if (auto* achievements = world ? world->GetComponent<AchievementComponent>() : nullptr)
        AchievementComponentSystem::AddAchievement(*achievements, a.data);
    co_return;
}

} // namespace production
