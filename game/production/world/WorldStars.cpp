// A world's stars and the get-stars offer, the world's feature activation steps and the star reward.

#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/world/Publish.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

// Adds the stars one by one through AddStar. A count of 0 or less adds nothing, and a world
// without a star component is left alone.
void AddStars(World& world, int32_t count) {
    auto* stars = world.GetComponent<economy::WrapStarComponent>();
    if (!stars) return;
    for (int32_t i = 0; i < count; ++i)
        economy::WrapStarComponentSystem::AddStar(*stars);
}

} // namespace

namespace WorldSystem {

int32_t GetStar(const World& self) {
    const auto* stars = self.GetComponent<economy::WrapStarComponent>();
    return stars ? stars->star : 0;
}

int32_t GetTotalStar(const World& self) {
    return GetStar(self);
}

void UpgradeAddStar(World& self) {
    AddStars(self, 1);
}

void MusicalCoinAddStar(World& self, int32_t count) {
    AddStars(self, count);
}

// Counts one of the day's uses and then follows the same path as AdAddStar, which gives the stars
// without counting.
void GetAddStar(World& self) {
    if (economy::WrapDailyTimes* times = self.starDailyTimes.Get()) economy::WrapDailyTimesSystem::AddTimes(*times);
    AdAddStar(self);
}

// Gives the configured number of stars and then starts the wait until the offer comes back.
void AdAddStar(World& self) {
    AddStars(self, economy::LoadedTables().Get<config::TbWorldConfig>()->GetStarsRewardCount);
    StartGetStarsTimeReappear(self);
}

// Does nothing when the timer is missing or CanStart refuses. Otherwise the wait ends through the
// GetStarsTimer handler, WorldReappearTimer.
void StartGetStarsTimeReappear(World& self) {
    economy::WrapRepeatedTimer* timer = self.getStarsRepeatedTimer.Get();
    if (!timer || !economy::WrapRepeatedTimerSystem::CanStart(*timer)) return;
    economy::WrapRepeatedTimerSystem::Start(
        *timer, framework::TimerInvokeType::GetStarsTimer,
        economy::LoadedTables().Get<config::TbWorldConfig>()->GetStarsReapearDuration);
}

void FinishGetStarsTimeReappear(World& self) {
    // The timer is stopped before the event goes out, so handlers find the wait already over.
    if (economy::WrapRepeatedTimer* timer = self.getStarsRepeatedTimer.Get())
        economy::WrapRepeatedTimerSystem::Stop(*timer);
    PublishAbout<GetStarsSpawnEvent>(self);
}

// The event is published even when the world has no counter to reset.
void DailyTimesReset(World& self) {
    if (economy::WrapDailyTimes* times = self.starDailyTimes.Get()) economy::WrapDailyTimesSystem::ResetTimes(*times);
    PublishAbout<StarAdDailyTimesResetEvent>(self);
}

// Returns false when the switch is not bound; otherwise the feature itself decides from the id and
// value.
bool UIUpgradeGetStarsAdFeatureActivate(World& self, int32_t id, int32_t value) {
    economy::WrapFeatureComponent* feature = self.uiUpgradeGetStarsFeatureComponent.Get();
    return feature && economy::WrapFeatureComponentSystem::Activate(*feature, id, value);
}

} // namespace WorldSystem

namespace FeatureActivate {

// Passes the progress to the current world, whichever world the producer belongs to. Without a
// current world it is dropped.
void UIUpgradeGetStarsFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress) {
    if (World* current = WorldSystem::GetCurrentWorld(rootScene))
        WorldSystem::UIUpgradeGetStarsAdFeatureActivate(*current, progress.id, progress.level);
}

// The second- and third-world switches belong to the list, so this step goes there and needs no
// current world.
void WorldUnlockFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress) {
    if (WorldComponent* worlds = WorldSystem::GetWorldComponent(rootScene))
        WorldComponentSystem::WorldUnlockFeatureActivate(*worlds, progress.id, progress.level);
}

// Unlike the get-stars step, this one goes to the world that owns the producer, even if another
// world is current.
void WorldProgressFeatureActivate(framework::EntityScene&, const economy::ProducerProgress& progress) {
    if (World* world = WorldSystem::FindWorldOf(progress.producer))
        WorldSystem::ProgressFeatureActivate(*world, progress.id, progress.level);
}

} // namespace FeatureActivate

// Each world receives the full count, not a share: a reward of 5 with three worlds adds 5 stars to
// each, 15 in all. It goes through MusicalCoinAddStar, so no daily use is counted and no reappear
// wait starts.
void GrantStars(framework::EntityScene& rootScene, const config::DocReward& reward) {
    const WorldComponent* worlds = WorldSystem::GetWorldComponent(rootScene);
    if (!worlds) return;
    WorldComponentSystem::ForEachWorld(*worlds,
                                       [&](World& world) { WorldSystem::MusicalCoinAddStar(world, reward.Count); });
}

} // namespace production
