#pragma once

// The operations of a world's live stream: its unlock by research, its acknowledgement, the audience that
// grows once per second of the live view's clock up to a limit, the audience thresholds that unlock the
// likes and the gifts (in the first world; elsewhere both unlock with the stream), and starting and
// stopping the stream's clocks with its world.

#include <cstdint>

#include "game/config/ResearchConfig.h"
#include "game/framework/EntityScene.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/world/World.h"

namespace production {

namespace LiveComponentSystem {

/// Unlocks the stream, acknowledges it (its audience clock starts), unlocks the likes and gifts outside
/// world 1 and publishes LiveUnlockEvent. The caller tests the lock first.
void Unlock(LiveComponent& self);
/// The first time, acknowledges the stream and publishes LiveManualAvailableEvent; false after.
bool ManualAvailable(LiveComponent& self);
[[nodiscard]] bool IsManualAvailable(const LiveComponent& self);
/// Outside world 1 the likes, then the gifts, unlock with the stream.
void UnlockGiftAndLike(LiveComponent& self);
/// Announces again what waits for its acknowledgement: the stream, its gifts, its likes.
void CheckManual(LiveComponent& self);

/// One second's growth: while below the limit, the step, then the like and gift thresholds.
void AddLiveAudience(LiveComponent& self);
/// The audience is below its limit.
[[nodiscard]] bool CanAddAudience(const LiveComponent& self);
[[nodiscard]] int32_t GetAudienceCountLimit(const LiveComponent& self);
[[nodiscard]] int32_t GetPerSecondLiveAddAudienceCount(const LiveComponent& self);
[[nodiscard]] int32_t GetPerMinLiveAddAudienceCount(const LiveComponent& self);
/// Raises the audience limit by `count` (an audience-limit reward).
void AddExtraLimit(LiveComponent& self, int32_t count);

/// When the world is shown: the announcements again, then the audience, like and gift clocks of the
/// stream's views.
void Start(LiveComponent& self);
/// When the world is hidden: the three clocks stop.
void Stop(LiveComponent& self);

[[nodiscard]] bool IsUnlock(const LiveComponent& self);
[[nodiscard]] bool CanUnlock(const LiveComponent& self);

[[nodiscard]] LiveLikeComponent& GetLiveLikeComponent(const LiveComponent& self);
[[nodiscard]] LiveGiftComponent& GetLiveGiftComponent(const LiveComponent& self);
/// The world the stream belongs to; fails with std::logic_error for a stream outside a world.
[[nodiscard]] World& GetWorld(const LiveComponent& self);

/// A research item of `type` was bought: an UnlockLive item unlocks the current world's stream when it
/// is locked, and in world 1 opens the live instruction window with it.
void CheckUnlockByResearch(framework::EntityScene& rootScene, config::ResearchItemType type);

/// The live stream of `world`, or null.
[[nodiscard]] LiveComponent* Of(const World& world);
/// The live stream of the current world, or null.
[[nodiscard]] LiveComponent* OfCurrentWorld(const framework::EntityScene& rootScene);

} // namespace LiveComponentSystem

namespace WorldComponentSystem {

/// Whether the live-stream gifts are unlocked in some unlocked world: the store shows its gift packages
/// only then.
[[nodiscard]] bool IsLiveGiftUnlock(const WorldComponent& self);

} // namespace WorldComponentSystem

} // namespace production
