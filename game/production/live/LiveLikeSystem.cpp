/*
 * Counts likes on single levels, unlocks a level once its count suffices, and sums the unlocked
 * levels into the likes per minute. AddLike leads through CheckUnlock and CanUnlock to Unlock,
 * which enters the level in the container's unlock index; GetTopLiveLike, GetTotalPerMinLike and
 * HasRedDot then read that index. The state is spread over components: the dictionary, the index
 * below it and the acknowledgement. They must be in place before the calls that need them, because
 * their accessors throw instead of returning null.
 */
#include "game/production/live/LiveLikeSystem.h"

#include <algorithm>
#include <stdexcept>

#include "game/config/BattlePassConfig.h"
#include "game/economy/FeatureHelpers.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveViewPort.h"
#include "game/production/world/WorldLookups.h"

namespace production {
namespace {

namespace Dict = economy::ConfigIdChildDictComponentSystem;
namespace UnlockDict = economy::ConfigIdUnlockChildDictComponentSystem;

// Likes a minute before any level adds its own.
constexpr int32_t kBaseLikesPerMinute = 6;

LiveLike* AsLike(framework::Entity* entity) {
    // Null stays null and an entity of another class becomes null, so the lookups below can return
    // this result without a test of their own.
    return entity && framework::IsA<LiveLike>(*entity) ? static_cast<LiveLike*>(entity) : nullptr;
}

economy::ManualAvailableComponent& Acknowledgement(const framework::Entity& self) {
    auto* manual = self.GetComponent<economy::ManualAvailableComponent>();
    if (!manual) throw std::logic_error("the likes have no acknowledgement");
    return *manual;
}

/// Calls `visit` for every level, in chain order.
template <class Visit> void ForEachLike(const LiveLikeComponent& self, Visit&& visit) {
    for (const auto& entry : LiveLikeComponentSystem::GetChildDict(self).dict) {
        if (LiveLike* like = AsLike(entry.value.Get())) visit(*like);
    }
}

} // namespace

// -- The container ------------------------------------------------------------------------------------------

namespace LiveLikeComponentSystem {

void Unlock(LiveLikeComponent& self) {
    self.isUnlock = true;
    PublishOn(self, LiveLikeComponentUnlockEvent{self});
}

bool IsUnlock(const LiveLikeComponent& self) {
    return self.isUnlock;
}

bool ManualAvailable(LiveLikeComponent& self) {
    if (!economy::ManualAvailableComponentSystem::ManualAvailable(Acknowledgement(self))) return false;
    PublishOn(self, LiveLikeComponentManualAvailableEvent{self});
    return true;
}

bool IsManualAvailable(const LiveLikeComponent& self) {
    return economy::ManualAvailableComponentSystem::IsManualAvailable(Acknowledgement(self));
}

void CheckManual(LiveLikeComponent& self) {
    // Sends the same event as Unlock without changing isUnlock, so one container can announce its
    // unlock more than once and handlers must bear the repetition.
    if (self.isUnlock && !IsManualAvailable(self)) PublishOn(self, LiveLikeComponentUnlockEvent{self});
}

LiveLike* GetTopLiveLike(const LiveLikeComponent& self) {
    // With levels 1, 2 and 3 of which only 1 is unlocked, level 2 is returned; with all three
    // unlocked it is level 3, which then goes on collecting likes beyond its requirement.
    const economy::ConfigIdUnlockChildDictComponent& unlocked = GetUnlockChildDict(self);
    if (unlocked.list.empty()) return GetFirstChild(self);
    if (UnlockDict::IsAllUnlock(unlocked)) return GetLastUnlockChild(self);
    return GetNextUnlockChild(self);
}

int32_t GetTotalPerMinLike(const LiveLikeComponent& self) {
    // Summed in 64 bits so that large rows cannot overflow before the result is saturated. Two
    // unlocked levels that add 4 and 10 give 6 + 4 + 10 = 20.
    int64_t total = kBaseLikesPerMinute;
    for (const auto& entry : GetUnlockChildDict(self).list) {
        if (const LiveLike* like = AsLike(entry.Get())) total += like->DocData().AddLikeValue;
    }
    return economy::Numeric::SaturateToInt32(total);
}

int32_t GetTotalLikes(const LiveLikeComponent& self) {
    int64_t total = 0;
    // Walks the whole dictionary, so the likes of a level still locked count here, unlike in
    // GetTotalPerMinLike.
    ForEachLike(self, [&](const LiveLike& like) { total += like.likeCount; });
    return economy::Numeric::SaturateToInt32(total);
}

bool HasRedDot(const LiveLikeComponent& self) {
    // GetReward refuses a locked level, so the search covers the unlock index and not the whole
    // dictionary.
    for (const auto& entry : GetUnlockChildDict(self).list) {
        const LiveLike* like = AsLike(entry.Get());
        if (like && !like->hasGetReward) return true;
    }
    return false;
}

economy::ConfigIdChildDictComponent& GetChildDict(const LiveLikeComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("the likes have no dictionary");
    return *dict;
}

economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const LiveLikeComponent& self) {
    // The index is a component of the dictionary, not of the container, so a missing dictionary
    // throws first.
    auto* index = GetChildDict(self).GetComponent<economy::ConfigIdUnlockChildDictComponent>();
    if (!index) throw std::logic_error("the likes have no unlock index");
    return *index;
}

LiveLike* GetChild(const LiveLikeComponent& self, int32_t configId) {
    return AsLike(Dict::Get(GetChildDict(self), configId));
}

LiveLike* GetFirstChild(const LiveLikeComponent& self) {
    return AsLike(Dict::GetFirst(GetChildDict(self)));
}

LiveLike* GetLastUnlockChild(const LiveLikeComponent& self) {
    return AsLike(UnlockDict::GetLastUnlockChild(GetUnlockChildDict(self)));
}

LiveLike* GetNextUnlockChild(const LiveLikeComponent& self) {
    return AsLike(UnlockDict::GetNextUnlockChild(GetUnlockChildDict(self)));
}

void Start(LiveLikeComponent& self) {
    LiveViews::Get().StartLikeClock(self);
}

void Stop(LiveLikeComponent& self) {
    LiveViews::Get().StopLikeClock(self);
}

} // namespace LiveLikeComponentSystem

// -- One level ----------------------------------------------------------------------------------------------

namespace LiveLikeSystem {

void AddLike(LiveLike& self, int32_t v) {
    auto* container = self.GetParent<LiveLikeComponent>();
    // Returns before the task is credited, so dropped likes leave no trace in the tasks either.
    if (!container || !LiveLikeComponentSystem::IsManualAvailable(*container)) return;
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        CompleteTask(*scene, config::BattlePassTaskType::LikeCount, v);
    // Saturating keeps a count near the upper limit from wrapping to a negative number, which
    // would fail the test in CanUnlock.
    self.likeCount = economy::Numeric::SaturatingAdd(self.likeCount, v);
    // A surplus stays on this level: with 95 likes and a need of 100, adding 10 gives 105 and
    // unlocks it, and the extra 5 are not handed to the next level.
    CheckUnlock(self);
}

void CheckUnlock(LiveLike& self) {
    auto* container = self.GetParent<LiveLikeComponent>();
    if (container && CanUnlock(self)) Unlock(self, *container);
}

bool CanUnlock(const LiveLike& self) {
    return self.likeCount >= self.DocData().NeedLikeUnlock && !IsUnlock(self);
}

// Does not look at the like count: CheckUnlock does that through CanUnlock, so a direct call
// unlocks a level that is short of likes.
bool Unlock(LiveLike& self, LiveLikeComponent& liveLikeComponent) {
    auto* unlock = self.GetComponent<economy::WrapUnlockComponent>();
    if (!unlock ||
        !economy::WrapUnlockComponentSystem::Unlock(*unlock, liveLikeComponent, {config::CurrencyType::Money, 0, 0}))
        return false;
    PublishOn(self, LiveLikeUnlockEvent{self});
    return true;
}

bool IsUnlock(const LiveLike& self) {
    return economy::WrapUnlockComponentSystem::IsUnlock(self);
}

float GetProgress(const LiveLike& self) {
    const int32_t need = self.DocData().NeedLikeUnlock;
    // A row without a requirement counts as complete, which also avoids the division by zero.
    // Otherwise 30 likes of 120 give 0.25, and 150 of 120 are clamped to 1.
    if (need <= 0) return 1;
    return std::clamp(static_cast<float>(self.likeCount) / static_cast<float>(need), 0.0f, 1.0f);
}

bool GetReward(LiveLike& self) {
    if (!IsUnlock(self) || self.hasGetReward) return false;
    // Set before the event goes out, so a handler that asks HasRedDot or calls GetReward again
    // finds the reward taken.
    self.hasGetReward = true;
    PublishOn(self, LiveLikeGetRewardEvent{});
    return true;
}

} // namespace LiveLikeSystem

} // namespace production
