#pragma once

// The events of the live stream, its likes and gifts, the number-one action and the auto-like machine.
// Records whose `data` the text leaves empty are published with an empty handle.
//
// Sections: the live stream; likes; gifts; the number-one action; the auto-like machine; published by
// the offers (the easy-like special ad, the musical-coin random gift).

#include <cstdint>

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/world/Publish.h"

namespace production {

// -- The live stream -------------------------------------------------------------------------------------

/// The stream was unlocked, or is announced again as unlocked but not yet acknowledged.
struct LiveUnlockEvent {
    framework::EntityRef<LiveComponent> data;
};
/// The stream became manually available, once; the live view starts its audience clock on it.
struct LiveManualAvailableEvent {
    framework::EntityRef<LiveComponent> data;
};
/// Published by the live view once per second of its audience clock.
struct LiveAudienceAddEvent {
    framework::EntityRef<LiveComponent> data;
};

// -- Likes ------------------------------------------------------------------------------------------------

struct LiveLikeComponentUnlockEvent {
    framework::EntityRef<LiveLikeComponent> data;
};
/// The likes were acknowledged, once; the like view starts its clock on it.
struct LiveLikeComponentManualAvailableEvent {
    framework::EntityRef<LiveLikeComponent> data;
};
struct LiveLikeUnlockEvent {
    framework::EntityRef<LiveLike> data;
};
/// A level's reward was taken; published with `data` empty.
struct LiveLikeGetRewardEvent {
    framework::EntityRef<LiveLike> data;
};
/// Published by the like view after each tick with the likes it added.
struct LiveLikeAddEvent {
    int32_t addCount = 0;
};

// -- Gifts ------------------------------------------------------------------------------------------------

struct LiveGiftComponentUnlockEvent {
    framework::EntityRef<LiveGiftComponent> data;
};
/// The gifts were acknowledged, once; the gift view starts its clock on it.
struct LiveGiftComponentManualAvailableEvent {
    framework::EntityRef<LiveGiftComponent> data;
};
struct LiveGiftUnlockEvent {
    framework::EntityRef<LiveGift> data;
};
struct LiveGiftManualAvailableEvent {
    framework::EntityRef<LiveGift> data;
};
struct LiveGiftLevelUpEvent {
    framework::EntityRef<LiveGift> data;
};
// The next three are published with `data` empty.
struct LiveGiftAddMoneyEvent {
    framework::EntityRef<LiveGift> data;
};
struct LiveGiftAddCountEvent {
    framework::EntityRef<LiveGift> data;
};
struct LiveGiftClearMoneyEvent {
    framework::EntityRef<LiveGift> data;
};
/// Published by the gift view for every gift batch it sends.
struct SendLiveGiftEvent {
    framework::EntityRef<LiveGift> data;
    int32_t count = 0;
};

// -- The number-one action ----------------------------------------------------------------------------------

/// A run or an extension started, or a saved run resumed after a load.
struct NumberOneActionStartEvent {};
struct NumberOneActionStopEvent {
    framework::EntityRef<LiveGiftComponent> data;
};
struct NumberOneCoolDownStartEvent {};
struct NumberOneCoolDownStopEvent {};
/// A batch of the best kind was sent.
struct NumberOneSendLiveGiftEvent {
    framework::EntityRef<LiveGift> data;
};

// -- The auto-like machine -----------------------------------------------------------------------------------

struct AutoLikeActivateEvent {};
struct AutoLikeLevelUpEvent {};
/// The machine's likes of one interval, for the current world's top like level.
struct AutoLikeMachineSpawnEvent {
    int32_t data = 0;
};

// -- Published by the offers -----------------------------------------------------------------------------------

/// The easy-like special ad adds `data` likes to the live stream of its own world (`entity` is the ad).
struct SpecialAdEasyLikeEvent {
    framework::EntityRef<framework::Entity> entity;
    int32_t data = 0;
};
/// The musical-coin random gift was bought (`data` is the store's random-gift item).
struct MusicCoinRandomGiftEvent {
    framework::EntityRef<framework::Entity> data;
};

} // namespace production
