#pragma once

// The live stream family's event and timer handlers, its feature activation step and its reward grants.
//
// Sections: the live stream; gifts; likes and the auto-like machine; timers; activation and rewards.

#include "engine/async/Task.h"
#include "game/config/SharedRecords.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/RewardHelper.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityScene.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/research/Research.h"
#include "game/production/world/WorldEvents.h"

namespace production {

// -- The live stream -----------------------------------------------------------------------------------------

/// An UnlockLive item unlocks the current world's stream.
class ResearchUpgradeEventLiveCheckUnlock final : public framework::AEvent<ResearchUpgradeEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, ResearchUpgradeEvent a) override;
};

class LiveAudienceAddEventView final : public framework::AEvent<LiveAudienceAddEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, LiveAudienceAddEvent a) override;
};

class ShowWorldEventLiveComponentStart final : public framework::AEvent<ShowWorldEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, ShowWorldEvent a) override;
};

class HideWorldEventLiveComponentStop final : public framework::AEvent<HideWorldEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, HideWorldEvent a) override;
};

// -- Gifts ------------------------------------------------------------------------------------------------------

/// In every world in list order, the kind of the reward's Id receives its Count; the walk stops at the
/// first world without that kind.
class GiftRewardEventAddGift final : public framework::AEvent<economy::GiftRewardEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::GiftRewardEvent a) override;
};

/// The same walk; each world's kind is unlocked at its price and receives the Count, unlocked or not.
class UnlockGiftRewardEventUnlockGift final : public framework::AEvent<economy::UnlockGiftRewardEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::UnlockGiftRewardEvent a) override;
};

/// A random kind of the current world receives the count of the random gift's first reward, and the
/// reward window shows it.
class MusicCoinRandomGiftEventRandom final : public framework::AEvent<MusicCoinRandomGiftEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, MusicCoinRandomGiftEvent a) override;
};

/// The first gift received turns the backpack on, which lists the gifts.
class LiveGiftAddCountEventBackpackActive final : public framework::AEvent<LiveGiftAddCountEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, LiveGiftAddCountEvent a) override;
};

/// After a reset, the gift kinds of a granted newbie package are unlocked again in the reset world.
class WorldResetEventCheckLiveGift final : public framework::AEvent<WorldResetEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, WorldResetEvent a) override;
};

// -- Likes and the auto-like machine --------------------------------------------------------------------------

class AutoLikeMachineSpawnEventAddLiveLike final : public framework::AEvent<AutoLikeMachineSpawnEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, AutoLikeMachineSpawnEvent a) override;
};

class SpecialAdEasyLikeEventAddLiveLike final : public framework::AEvent<SpecialAdEasyLikeEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, SpecialAdEasyLikeEvent a) override;
};

// -- Timers -------------------------------------------------------------------------------------------------------

class AutoLikeComponentTimer final : public framework::ATimer<AutoLikeComponent> {
protected:
    void Run(AutoLikeComponent* self) override;
};

/// One second off the number-one run; its end finishes the run.
class LiveGiftComponentTimer final : public framework::ATimer<LiveGiftComponent> {
protected:
    void Run(LiveGiftComponent* self) override;
};

class LiveGiftComponentSendGiftTimer final : public framework::ATimer<LiveGiftComponent> {
protected:
    void Run(LiveGiftComponent* self) override;
};

class LiveGiftComponentNumberOneCoolDown final : public framework::ATimer<LiveGiftComponent> {
protected:
    void Run(LiveGiftComponent* self) override;
};

// -- Activation and rewards ---------------------------------------------------------------------------------------

namespace FeatureActivate {

/// Step 16: once the current world's gifts are acknowledged, each of its kinds takes the producer's
/// progress by its own rule.
void LiveGiftFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

/// The audience-limit reward: every world's live stream, locked or not, takes its Count.
void GrantAudienceLimit(framework::EntityScene& rootScene, const config::DocReward& reward);
/// The auto-like machine reward: the machine is granted (once).
void GrantAutoLikeMachine(framework::EntityScene& rootScene, const config::DocReward& reward);

} // namespace production
