/*
 * Moves a live stream from locked to running by changing LiveComponent and publishing events on
 * it, while its likes and gifts are reached as components of the same entity. An unlock sets the
 * flag, acknowledges the stream, passes the unlock on and then announces it; later audience ticks
 * raise the count and unlock a container that is still locked once its threshold is met. Limits
 * and growth steps come from LiveIncome and the clocks from LiveViews, so no formula or timer
 * lives here. Required components throw std::logic_error when absent, whereas the lookups by world
 * return null.
 */
#include "game/production/live/LiveComponentSystem.h"

#include <stdexcept>

#include "game/economy/Numeric.h"
#include "game/economy/WindowPort.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveIncome.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/live/LiveViewPort.h"
#include "game/production/world/WorldSystem.h"

namespace production::LiveComponentSystem {
namespace {

// The likes and gifts of the first world unlock by the audience; every other world's with the stream.
constexpr int32_t kAudienceUnlockWorldId = 1;

economy::ManualAvailableComponent& Acknowledgement(const LiveComponent& self) {
    auto* manual = self.GetComponent<economy::ManualAvailableComponent>();
    if (!manual) throw std::logic_error("a live stream has no acknowledgement");
    return *manual;
}

} // namespace

// The flag is set before anything is published, so a handler of these events finds the stream
// unlocked. There is no guard: a repeated call would publish LiveUnlockEvent again.
void Unlock(LiveComponent& self) {
    self.isUnlock = true;
    ManualAvailable(self);
    UnlockGiftAndLike(self);
    PublishOn(self, LiveUnlockEvent{self});
}

bool ManualAvailable(LiveComponent& self) {
    if (!economy::ManualAvailableComponentSystem::ManualAvailable(Acknowledgement(self))) return false;
    PublishOn(self, LiveManualAvailableEvent{self});
    return true;
}

bool IsManualAvailable(const LiveComponent& self) {
    return economy::ManualAvailableComponentSystem::IsManualAvailable(Acknowledgement(self));
}

void UnlockGiftAndLike(LiveComponent& self) {
    if (WorldSystem::GetConfigId(GetWorld(self)) == kAudienceUnlockWorldId) return;
    LiveLikeComponentSystem::Unlock(GetLiveLikeComponent(self));
    LiveGiftComponentSystem::Unlock(GetLiveGiftComponent(self));
}

// Changes no state, so it can run each time the world is shown. The gifts are asked even when the
// stream is locked, because they test their own flag.
void CheckManual(LiveComponent& self) {
    if (self.isUnlock && !IsManualAvailable(self)) PublishOn(self, LiveUnlockEvent{self});
    LiveGiftComponentSystem::CheckManual(GetLiveGiftComponent(self));
    LiveLikeComponentSystem::CheckManual(GetLiveLikeComponent(self));
}

void AddLiveAudience(LiveComponent& self) {
    // The limit is tested before the step and the sum is not clamped to it: with a limit of 100, a
    // count of 98 and a step of 5 the audience ends at 103, and the next call returns here.
    if (!CanAddAudience(self)) return;
    self.liveAudienceCount =
        economy::Numeric::SaturatingAdd(self.liveAudienceCount, GetPerSecondLiveAddAudienceCount(self));
    const economy::NumericalCalculationComponent& calculation = economy::NumericalCalculationComponent::Required();
    LiveLikeComponent& likes = GetLiveLikeComponent(self);
    // A step can jump past the threshold, hence >= and not equality. The lock test keeps the
    // unlock event from being published again on later ticks.
    if (self.liveAudienceCount >= calculation.LiveLikeUnlock() && !LiveLikeComponentSystem::IsUnlock(likes))
        LiveLikeComponentSystem::Unlock(likes);
    LiveGiftComponent& gifts = GetLiveGiftComponent(self);
    if (self.liveAudienceCount >= calculation.LiveGiftUnlock() && !LiveGiftComponentSystem::IsUnlock(gifts))
        LiveGiftComponentSystem::Unlock(gifts);
}

bool CanAddAudience(const LiveComponent& self) {
    return self.liveAudienceCount < GetAudienceCountLimit(self);
}

int32_t GetAudienceCountLimit(const LiveComponent& self) {
    return LiveIncome::GetAudienceCountLimit(self);
}

int32_t GetPerSecondLiveAddAudienceCount(const LiveComponent& self) {
    return LiveIncome::GetPerSecondLiveAddAudienceCount(self);
}

int32_t GetPerMinLiveAddAudienceCount(const LiveComponent& self) {
    return LiveIncome::GetPerMinLiveAddAudienceCount(self);
}

// Rewards add up, and the sum stops at the int32 maximum instead of wrapping to a negative limit.
void AddExtraLimit(LiveComponent& self, int32_t count) {
    self.extraAddLimitCount = economy::Numeric::SaturatingAdd(self.extraAddLimitCount, count);
}

void Start(LiveComponent& self) {
    CheckManual(self);
    LiveViews::Get().StartLiveClock(self);
    LiveLikeComponentSystem::Start(GetLiveLikeComponent(self));
    LiveGiftComponentSystem::Start(GetLiveGiftComponent(self));
}

void Stop(LiveComponent& self) {
    LiveViews::Get().StopLiveClock(self);
    LiveLikeComponentSystem::Stop(GetLiveLikeComponent(self));
    LiveGiftComponentSystem::Stop(GetLiveGiftComponent(self));
}

bool IsUnlock(const LiveComponent& self) {
    return self.isUnlock;
}

bool CanUnlock(const LiveComponent& self) {
    return !self.isUnlock;
}

// A const stream still yields a mutable container, which lets const callers pass it on to
// operations that change it.
LiveLikeComponent& GetLiveLikeComponent(const LiveComponent& self) {
    auto* likes = self.GetComponent<LiveLikeComponent>();
    if (!likes) throw std::logic_error("a live stream has no likes");
    return *likes;
}

LiveGiftComponent& GetLiveGiftComponent(const LiveComponent& self) {
    auto* gifts = self.GetComponent<LiveGiftComponent>();
    if (!gifts) throw std::logic_error("a live stream has no gifts");
    return *gifts;
}

World& GetWorld(const LiveComponent& self) {
    World* world = WorldSystem::FindWorldOf(self);
    if (!world) throw std::logic_error("a live stream outside a world");
    return *world;
}

void CheckUnlockByResearch(framework::EntityScene& rootScene, config::ResearchItemType type) {
    if (type != config::ResearchItemType::UnlockLive) return;
    World* current = WorldSystem::GetCurrentWorld(rootScene);
    LiveComponent* live = current ? Of(*current) : nullptr;
    // No current world, a world without a stream and a stream already unlocked all end quietly
    // here, which also provides the lock test that Unlock leaves to its caller.
    if (!live || !CanUnlock(*live)) return;
    Unlock(*live);
    // The window gets the stream after its unlock; Forget lets it open without this call waiting
    // for it.
    if (WorldSystem::GetConfigId(*current) == kAudienceUnlockWorldId)
        economy::Windows::Get().ShowWindow(economy::WindowType::UILiveInstruction, live).Forget();
}

LiveComponent* Of(const World& world) {
    return world.GetComponent<LiveComponent>();
}

LiveComponent* OfCurrentWorld(const framework::EntityScene& rootScene) {
    World* current = WorldSystem::GetCurrentWorld(rootScene);
    return current ? Of(*current) : nullptr;
}

} // namespace production::LiveComponentSystem

namespace production {

bool WorldComponentSystem::IsLiveGiftUnlock(const WorldComponent& self) {
    bool unlocked = false;
    ForEachWorld(self, [&](const World& world) {
        const LiveComponent* live = WorldSystem::IsUnlock(world) ? LiveComponentSystem::Of(world) : nullptr;
        // Read directly and not through GetLiveGiftComponent, so a stream without gifts counts as
        // locked instead of throwing. A locked world is passed over whatever its gifts' flag says.
        const auto* gifts = live ? live->GetComponent<LiveGiftComponent>() : nullptr;
        unlocked = unlocked || (gifts && LiveGiftComponentSystem::IsUnlock(*gifts));
    });
    return unlocked;
}

} // namespace production
