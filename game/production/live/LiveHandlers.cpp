/*
 * Turns events, timer ticks and rewards into calls on the live stream's systems. Each handler
 * first finds its entity, through the event's reference, the current world or the list of worlds,
 * and quietly does nothing when a link of that path is missing. The rules themselves stay in the
 * systems called, so the handlers mostly choose which world is touched and in what order. Gift
 * rewards walk all worlds through one shared helper, and both sources of extra likes share
 * another. No handler awaits anything, so each does its work in one uninterrupted pass.
 */
#include "game/production/live/LiveHandlers.h"

#include "game/config/ResearchConfig.h"
#include "game/config/StoreConfig.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/WindowPort.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/live/LiveLookups.h"
#include "game/production/live/LiveWindowPort.h"
#include "game/production/research/Research.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

// Null means that the world has no live stream. A stream always yields its container, locked or
// not, so callers that care about the lock must test it themselves.
LiveGiftComponent* GiftsOf(const World& world) {
    LiveComponent* live = LiveComponentSystem::Of(world);
    return live ? &LiveComponentSystem::GetLiveGiftComponent(*live) : nullptr;
}

/// Calls `give(gifts, kind)` with the kind `configId` of every world in list order, up to the first world
/// without it: the reward road of the gift kinds, which are the same chain in every world.
template <class Give> void ForEachWorldsKind(const framework::EntityScene& rootScene, int32_t configId, Give&& give) {
    const WorldComponent* worlds = WorldSystem::GetWorldComponent(rootScene);
    if (!worlds) return;
    // `give` runs while this dictionary is being iterated, so it must not add or remove worlds.
    for (const auto& entry : WorldComponentSystem::GetChildDict(*worlds).dict) {
        framework::Entity* entity = entry.value.Get();
        LiveGiftComponent* gifts =
            entity && framework::IsA<World>(*entity) ? GiftsOf(static_cast<World&>(*entity)) : nullptr;
        LiveGift* kind = gifts ? LiveGiftComponentSystem::GetChild(*gifts, configId) : nullptr;
        // This ends the whole walk instead of skipping one world: if the second of three worlds
        // lacks the kind, only the first receives anything, even when the third has it.
        if (!kind) return;
        give(*gifts, *kind);
    }
}

/// Likes from outside the like clock: to the top level of `live`, then the main window shows them.
void AddLikesAndShow(LiveComponent* live, int32_t count) {
    if (!live) return;
    // Without a top level no like is added, yet the display steps below still run.
    if (LiveLike* top = LiveLikeComponentSystem::GetTopLiveLike(LiveComponentSystem::GetLiveLikeComponent(*live)))
        LiveLikeSystem::AddLike(*top, count);
    economy::WindowPort& windows = economy::Windows::Get();
    // The likes are already counted at this point, so a closed main window only skips the refresh
    // and the effect.
    if (!windows.IsWindowOpen(economy::WindowType::UIMain)) return;
    windows.RefreshWindow(economy::WindowType::UIMain);
    LiveWindows::Get().CreateLiveLikeEffect(count);
}

} // namespace

// -- The live stream -----------------------------------------------------------------------------------------

async::Task<> ResearchUpgradeEventLiveCheckUnlock::Run(framework::EntityScene& scene, ResearchUpgradeEvent a) {
    // The type goes on untested; CheckUnlockByResearch decides whether it concerns the stream.
    if (const ResearchItem* item = a.data.Get())
        LiveComponentSystem::CheckUnlockByResearch(scene, item->DocData().Type);
    co_return;
}

async::Task<> LiveAudienceAddEventView::Run(framework::EntityScene&, LiveAudienceAddEvent a) {
    if (LiveComponent* live = a.data.Get()) LiveComponentSystem::AddLiveAudience(*live);
    co_return;
}

async::Task<> ShowWorldEventLiveComponentStart::Run(framework::EntityScene&, ShowWorldEvent a) {
    const World* world = a.data.Get();
    // The stream comes from the world named in the event, not from the current world, so the
    // handler does not depend on which of the two changes first.
    if (LiveComponent* live = world ? LiveComponentSystem::Of(*world) : nullptr) LiveComponentSystem::Start(*live);
    co_return;
}

async::Task<> HideWorldEventLiveComponentStop::Run(framework::EntityScene&, HideWorldEvent a) {
    const World* world = a.data.Get();
    if (LiveComponent* live = world ? LiveComponentSystem::Of(*world) : nullptr) LiveComponentSystem::Stop(*live);
    co_return;
}

// -- Gifts ------------------------------------------------------------------------------------------------------

async::Task<> GiftRewardEventAddGift::Run(framework::EntityScene& scene, economy::GiftRewardEvent a) {
    // The lock is not looked at, so a kind that is still locked collects the gifts as well.
    ForEachWorldsKind(scene, a.data.Id,
                      [&](LiveGiftComponent&, LiveGift& kind) { LiveGiftSystem::SetValue(kind, a.data.Count); });
    co_return;
}

async::Task<> UnlockGiftRewardEventUnlockGift::Run(framework::EntityScene& scene, economy::UnlockGiftRewardEvent a) {
    ForEachWorldsKind(scene, a.data.Id, [&](LiveGiftComponent& gifts, LiveGift& kind) {
        // The unlock comes first, so its event precedes those of the gifts. Its result is ignored
        // on purpose of the rule that the Count arrives either way: a kind unlocked earlier, or
        // one whose gems are short, still goes on to SetValue. The cost is asked for separately in
        // each world.
        LiveGiftSystem::Unlock(kind, gifts);
        LiveGiftSystem::SetValue(kind, a.data.Count);
    });
    co_return;
}

async::Task<> MusicCoinRandomGiftEventRandom::Run(framework::EntityScene& scene, MusicCoinRandomGiftEvent) {
    const World* current = WorldSystem::GetCurrentWorld(scene);
    LiveGiftComponent* gifts = current ? GiftsOf(*current) : nullptr;
    // The pick covers locked kinds too, and is null when every weight is 0; the handler then ends
    // before any reward row is read.
    LiveGift* kind = gifts ? LiveGiftComponentSystem::RandomGift(*gifts) : nullptr;
    if (!kind) co_return;
    const config::Tables& tables = economy::LoadedTables();
    // Only the Count of the configured reward is used; which kind receives it was settled by the
    // weighted pick above.
    const int32_t count = tables.Get<config::TbRandomGift>()
                              .Get(tables.Get<config::TbStoreConfig>()->RandomGiftId)
                              .RewardSet.GetFirstReward()
                              .Count;
    LiveGiftSystem::SetValue(*kind, count);
    LiveWindows::Get().ShowRandomGiftReward(kind->DocData().SpritePath, count);
}

async::Task<> LiveGiftAddCountEventBackpackActive::Run(framework::EntityScene& scene, LiveGiftAddCountEvent) {
    // The event follows every batch, not just the first, so FeatureActivate is also called when
    // the backpack is already on.
    if (auto* backpack = scene.GetComponent<economy::BackpackComponent>())
        economy::BackpackComponentSystem::FeatureActivate(*backpack);
    co_return;
}

async::Task<> WorldResetEventCheckLiveGift::Run(framework::EntityScene& scene, WorldResetEvent a) {
    const World* world = a.data.Get();
    LiveGiftComponent* gifts = world ? GiftsOf(*world) : nullptr;
    // Without a granted package there is nothing to restore, and the reset world keeps its kinds
    // as the reset left them.
    if (!gifts || !IsNewbiePackageGranted(scene)) co_return;
    const config::Tables& tables = economy::LoadedTables();
    const config::DocOtherPackage& package =
        tables.Get<config::TbOtherPackage>().Get(tables.Get<config::TbStoreConfig>()->NewbiePackId);
    for (const config::DocReward& reward : package.RewardSet.RewardList) {
        // Only the unlock is repeated; the reward's Count is not given again. UnlockChild returns
        // false for an absent or already unlocked kind, and the loop simply goes on to the next
        // reward.
        if (reward.Type == config::ERewardType::UnlockGift) LiveGiftComponentSystem::UnlockChild(*gifts, reward.Id);
    }
}

// -- Likes and the auto-like machine --------------------------------------------------------------------------

async::Task<> AutoLikeMachineSpawnEventAddLiveLike::Run(framework::EntityScene& scene, AutoLikeMachineSpawnEvent a) {
    AddLikesAndShow(LiveComponentSystem::OfCurrentWorld(scene), a.data);
    co_return;
}

async::Task<> SpecialAdEasyLikeEventAddLiveLike::Run(framework::EntityScene&, SpecialAdEasyLikeEvent a) {
    const framework::Entity* ad = a.entity.Get();
    // The likes belong to the world that holds the ad, which may differ from the current one used
    // for the auto-like machine.
    const World* world = ad ? WorldSystem::FindWorldOf(*ad) : nullptr;
    AddLikesAndShow(world ? LiveComponentSystem::Of(*world) : nullptr, a.data);
    co_return;
}

// -- Timers -------------------------------------------------------------------------------------------------------

void AutoLikeComponentTimer::Run(AutoLikeComponent* self) {
    if (self) AutoLikeComponentSystem::Spawn(*self);
}

void LiveGiftComponentTimer::Run(LiveGiftComponent* self) {
    economy::WrapRepeatedRestTimer* timer = self ? self->actionTimer.Get() : nullptr;
    // Run takes one step off the rest time and reports true only at the end of the countdown, so
    // earlier ticks leave the number-one run going.
    if (timer && economy::WrapRepeatedRestTimerSystem::Run(*timer))
        LiveGiftComponentSystem::FinishNumberOneAction(*self);
}

void LiveGiftComponentSendGiftTimer::Run(LiveGiftComponent* self) {
    // This tick can still arrive after the run has ended, because FinishNumberOneAction leaves the
    // interval running. FinishSendGiftTimer starts the interval again only while the run lasts,
    // which is what ends the cycle.
    if (self) LiveGiftComponentSystem::FinishSendGiftTimer(*self);
}

void LiveGiftComponentNumberOneCoolDown::Run(LiveGiftComponent* self) {
    if (self) LiveGiftComponentSystem::FinishCoolDown(*self);
}

// -- Activation and rewards ---------------------------------------------------------------------------------------

void FeatureActivate::LiveGiftFeatureActive(framework::EntityScene& rootScene,
                                            const economy::ProducerProgress& progress) {
    const World* current = WorldSystem::GetCurrentWorld(rootScene);
    LiveGiftComponent* gifts = current ? GiftsOf(*current) : nullptr;
    // Progress that arrives before the gifts are acknowledged is dropped here, not stored for
    // later.
    if (!gifts || !LiveGiftComponentSystem::IsManualAvailable(*gifts)) return;
    for (const auto& entry : LiveGiftComponentSystem::GetChildDict(*gifts).dict) {
        framework::Entity* entity = entry.value.Get();
        // Every kind is offered the progress and Activate sorts out which one it concerns. With
        // FeatureList[0] = 3 in world 2, GetProducerId gives 3 + 20 - 10 = 13, so only progress of
        // producer 13 counts for that kind.
        if (entity && framework::IsA<LiveGift>(*entity))
            LiveGiftSystem::Activate(static_cast<LiveGift&>(*entity), progress.id, progress.level);
    }
}

void GrantAudienceLimit(framework::EntityScene& rootScene, const config::DocReward& reward) {
    const WorldComponent* worlds = WorldSystem::GetWorldComponent(rootScene);
    if (!worlds) return;
    // Unlike the gift walk, a world without a stream is passed over and the later worlds still get
    // the Count.
    WorldComponentSystem::ForEachWorld(*worlds, [&](World& world) {
        if (LiveComponent* live = LiveComponentSystem::Of(world))
            LiveComponentSystem::AddExtraLimit(*live, reward.Count);
    });
}

void GrantAutoLikeMachine(framework::EntityScene& rootScene, const config::DocReward&) {
    // The reward's values are not read: the grant is a plain switch, and nothing happens when the
    // root scene has no machine component.
    if (auto* machine = rootScene.GetComponent<AutoLikeComponent>()) AutoLikeComponentSystem::Activate(*machine);
}

} // namespace production
