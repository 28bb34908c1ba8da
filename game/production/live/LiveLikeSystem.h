#pragma once

// The likes of a live stream: the container's unlock and acknowledgement, the level that receives likes
// and the likes per minute (LiveLikeComponentSystem); one level's likes, unlock and reward (LiveLikeSystem).
// Likes count only once the container is acknowledged; a level unlocks when its own likes reach the
// row's requirement, and likes always go to the level being worked on.

#include <cstdint>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/production/live/LiveComponent.h"

namespace production {

namespace LiveLikeComponentSystem {

/// Unlocks the container and publishes LiveLikeComponentUnlockEvent; the caller tests the lock first.
void Unlock(LiveLikeComponent& self);
[[nodiscard]] bool IsUnlock(const LiveLikeComponent& self);
/// The first time, acknowledges the likes and publishes LiveLikeComponentManualAvailableEvent; false after.
bool ManualAvailable(LiveLikeComponent& self);
[[nodiscard]] bool IsManualAvailable(const LiveLikeComponent& self);
/// Announces an unlocked container that waits for its acknowledgement again.
void CheckManual(LiveLikeComponent& self);

/// The level that receives likes: the chain's first while none is unlocked, the one after the last
/// unlocked level, or the last unlocked one once every level is. Null only for an empty chain.
[[nodiscard]] LiveLike* GetTopLiveLike(const LiveLikeComponent& self);
/// 6 + the AddLikeValue of every unlocked level.
[[nodiscard]] int32_t GetTotalPerMinLike(const LiveLikeComponent& self);
/// The likes of every level.
[[nodiscard]] int32_t GetTotalLikes(const LiveLikeComponent& self);
/// Some unlocked level's reward has not been taken.
[[nodiscard]] bool HasRedDot(const LiveLikeComponent& self);

/// The dictionary of levels; fails with std::logic_error when it is missing.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const LiveLikeComponent& self);
[[nodiscard]] economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const LiveLikeComponent& self);
// Lookups over the levels; null when absent.
[[nodiscard]] LiveLike* GetChild(const LiveLikeComponent& self, int32_t configId);
[[nodiscard]] LiveLike* GetFirstChild(const LiveLikeComponent& self);
[[nodiscard]] LiveLike* GetLastUnlockChild(const LiveLikeComponent& self);
[[nodiscard]] LiveLike* GetNextUnlockChild(const LiveLikeComponent& self);

/// Start or stop the like view's clock (nothing without a view).
void Start(LiveLikeComponent& self);
void Stop(LiveLikeComponent& self);

} // namespace LiveLikeComponentSystem

namespace LiveLikeSystem {

/// Only while the container is acknowledged: counts `v` towards the like tasks, adds the likes and
/// unlocks the level when they suffice. Dropped otherwise.
void AddLike(LiveLike& self, int32_t v);
void CheckUnlock(LiveLike& self);
/// Enough likes, and still locked.
[[nodiscard]] bool CanUnlock(const LiveLike& self);
/// Unlocks at no cost into the container's unlock index and publishes LiveLikeUnlockEvent; false when it
/// was unlocked already.
bool Unlock(LiveLike& self, LiveLikeComponent& liveLikeComponent);
[[nodiscard]] bool IsUnlock(const LiveLike& self);
/// likeCount / NeedLikeUnlock in [0, 1].
[[nodiscard]] float GetProgress(const LiveLike& self);
/// Takes the reward of an unlocked level once (the window then pays the row's reward) and publishes
/// LiveLikeGetRewardEvent; false for a locked level or a reward already taken.
bool GetReward(LiveLike& self);

} // namespace LiveLikeSystem

} // namespace production
