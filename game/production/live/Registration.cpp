/*
 * Enters the live stream's classes into the framework's tables, so that its systems, handlers,
 * timers and saved data are found without direct calls. RegisterLiveClasses works only on the
 * class list and the tag table it is given and keeps no state of its own. The saved-class entries
 * mirror the tree of entities: LiveComponent holds the gifts and the likes, and each of these
 * holds its dictionary and its children. AddLive is only handed over here, as the creator of a
 * world's LiveComponent.
 */
#include "game/production/live/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/RewardGrants.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveHandlers.h"
#include "game/production/world/PerWorldComponents.h"

namespace production {
namespace {

void AddLive(World& world) {
    const config::DocWorld& row = world.DocData();
    // The two ids reach the component's awake system by position, so the like id must stay ahead
    // of the gift id.
    world.AddComponent<LiveComponent>(row.LiveLikeId, row.LiveGiftId);
}

} // namespace

void RegisterLiveClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    // Awake systems serve creation and Deserialize systems serve loading. A class that must
    // rebuild something after a load needs both entries, as LiveLikeComponent has.
    classes.AddSystem<LiveComponentAwakeSystem>();
    classes.AddSystem<LiveLikeComponentAwakeSystem>();
    classes.AddSystem<LiveLikeComponentDeserializeSystem>();
    classes.AddSystem<LiveLikeAwakeSystem>();
    classes.AddSystem<LiveGiftComponentAwakeSystem>();
    classes.AddSystem<LiveGiftComponentDeserializeSystem>();
    classes.AddSystem<LiveGiftAwakeSystem>();
    classes.AddSystem<LiveGiftDeserializeSystem>();
    classes.AddSystem<AutoLikeComponentAwakeSystem>();
    classes.AddSystem<AutoLikeComponentDeserializeSystem>();

    classes.AddEvent<ResearchUpgradeEventLiveCheckUnlock>();
    classes.AddEvent<LiveAudienceAddEventView>();
    classes.AddEvent<ShowWorldEventLiveComponentStart>();
    classes.AddEvent<HideWorldEventLiveComponentStop>();
    classes.AddEvent<GiftRewardEventAddGift>();
    classes.AddEvent<UnlockGiftRewardEventUnlockGift>();
    classes.AddEvent<MusicCoinRandomGiftEventRandom>();
    classes.AddEvent<LiveGiftAddCountEventBackpackActive>();
    classes.AddEvent<WorldResetEventCheckLiveGift>();
    classes.AddEvent<AutoLikeMachineSpawnEventAddLiveLike>();
    classes.AddEvent<SpecialAdEasyLikeEventAddLiveLike>();

    // Each key must be the TimerInvokeType with which the timer is started: StartRun,
    // StartSendGiftTimer and StartCoolDown pass these three. A key changed on one side only would
    // leave the elapsed timer without its callback.
    classes.AddInvoke<LiveGiftComponentTimer>(framework::TimerInvokeType::NumberOneAction);
    classes.AddInvoke<LiveGiftComponentSendGiftTimer>(framework::TimerInvokeType::NumberOneSendGiftTimer);
    classes.AddInvoke<LiveGiftComponentNumberOneCoolDown>(framework::TimerInvokeType::NumberOneCoolDown);
    classes.AddInvoke<AutoLikeComponentTimer>(framework::TimerInvokeType::AutoLikeMachineSpawn);

    framework::AddSavedClass<LiveComponent>(
        classes, tags,
        framework::SavedComponents<LiveGiftComponent, LiveLikeComponent, economy::ManualAvailableComponent>{});
    // The levels are saved as children of the container, not of the dictionary, which merely
    // refers to them. That parentage is also what LiveLikeSystem::AddLike relies on to find its
    // container.
    framework::AddSavedClass<LiveLikeComponent>(
        classes, tags,
        framework::SavedComponents<economy::ConfigIdChildDictComponent, economy::ManualAvailableComponent,
                                   economy::WrapLevelComponent>{},
        framework::SavedChildren<LiveLike>{});
    framework::AddSavedClass<LiveLike>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent, economy::WrapUnlockComponent>{});
    // The rest timer is saved as a child because ContinueActionTimer takes up a run from its rest
    // time. The sending interval needs no such entry, since it is started anew with the run.
    framework::AddSavedClass<LiveGiftComponent>(
        classes, tags,
        framework::SavedComponents<economy::ConfigIdChildDictComponent, economy::ManualAvailableComponent>{},
        framework::SavedChildren<LiveGift, economy::WrapRepeatedRestTimer>{});
    framework::AddSavedClass<LiveGift>(
        classes, tags,
        framework::SavedComponents<economy::ConfigIdComponent, economy::ManualAvailableComponent,
                                   economy::WrapLevelComponent, economy::WrapUnlockComponent>{});
    framework::AddSavedClass<AutoLikeComponent>(classes, tags,
                                                framework::SavedComponents<economy::WrapLevelComponent>{});

    // Belongs to the top level and not to a world, unlike LiveComponent below, which each world
    // gets through AddLive with the ids from its own row.
    framework::AddTopLevelComponent<AutoLikeComponent>(classes, tags, framework::TopLevelSlot::AutoLikeComponent);

    AddPerWorldComponent<LiveComponent>(classes, tags, PerWorldSlot::LiveComponent, &AddLive);

    // The step is reached through its slot, so the code that activates features needs no include
    // of the live stream.
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::LiveGiftFeatureActive,
                                                        &FeatureActivate::LiveGiftFeatureActive);

    auto& grants = classes.Slots<economy::RewardGrants>();
    // Grants are looked up by reward type, so these entries are what connects the two types to the
    // functions that pay them.
    grants.Fill(config::ERewardType::AudieceLimit, &GrantAudienceLimit);
    grants.Fill(config::ERewardType::AutoLikeMachine, &GrantAutoLikeMachine);
}

} // namespace production
