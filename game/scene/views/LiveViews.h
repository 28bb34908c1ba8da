#pragma once

// The live stream's clocks. A stream's three parts each get a view when their world's view is built: the
// live view counts the stream's running time and brings viewers every second, the like view brings likes
// at the like interval and the gift view brings gifts at the gift interval. They draw nothing: every tick
// calls the live-stream model and publishes its event, and the main screen's live widgets show the result.
// All three repeaters run on the unscaled game clock, so they stand still while an ad plays, and every tick
// re-arms its repeater, so each interval is evaluated anew.
//
// The gift view also keeps the queue of the normal gift bubbles on screen (the bubbles enqueue themselves)
// and fades them out, oldest first.
//
// Sections: the entities - the operations - the high-gift bubble seam - timers and handlers - lifecycle -
// the model's port.

#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "game/economy/Port.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveViewPort.h"

namespace presentation {

// -- The entities -------------------------------------------------------------------------------------------

/// The audience formula counts the first minute from the start, so a new stream's running time begins here.
inline constexpr float kLiveTimeAtStart = 60;

/// The live view, a component of a LiveComponent.
class LiveComponentView final : public framework::Entity {
public:
    /// Seconds the stream has been running as the audience formula counts them; a rebuilt view starts again.
    float liveTime = kLiveTimeAtStart;
    /// Child: the audience repeater.
    framework::EntityRef<economy::WrapRepeatedTimer> timer;
};

/// The like view, a component of a LiveLikeComponent.
class LiveLikeComponentView final : public framework::Entity {
public:
    framework::EntityRef<economy::WrapRepeatedTimer> timer;
};

/// One gift bubble of the main screen: its widget entity and the root object whose animator fades it.
struct GiftBubble {
    framework::EntityRef<framework::Entity> widget;
    scene::ObjectRef root;
};

/// The gift view, a component of a LiveGiftComponent.
class LiveGiftComponentView final : public framework::Entity {
public:
    framework::EntityRef<economy::WrapRepeatedTimer> timer;
    /// The normal gift bubbles on screen, oldest first; a fading one stays until its fade ends.
    std::deque<GiftBubble> normalGiftQueue;
    /// The animator trigger "Fade".
    int32_t fade = 0;
    /// A high gift's bubble is on screen: no other high gift is sent meanwhile.
    bool existHighGift = false;
    /// The bubbles fading now (queued or not), so that a second fade of one does nothing.
    std::vector<framework::EntityRef<framework::Entity>> fading;
};

// -- The operations -----------------------------------------------------------------------------------------

namespace LiveComponentViewSystem {

/// Gives the stream's gift and like parts their views, then starts the audience repeater; completes at once.
async::Task<> Load(LiveComponentView& self);
/// Starts the audience repeater (every 1000 ms) once the stream is acknowledged; a running one keeps going.
void StartReappear(LiveComponentView& self);
void StopReappear(LiveComponentView& self);
/// The audience tick: a second more of running time, then the model adds its viewers.
void FinishReappear(LiveComponentView& self);
void Start(LiveComponentView& self);
void Stop(LiveComponentView& self);

} // namespace LiveComponentViewSystem

namespace LiveLikeComponentViewSystem {

/// Starts the like repeater when the likes are acknowledged.
void Load(LiveLikeComponentView& self);
/// Starts the like repeater at the like interval once the likes are unlocked; a running one keeps going.
void StartReappear(LiveLikeComponentView& self);
void StopReappear(LiveLikeComponentView& self);
/// The like tick: the likes of a tick go to the like level being filled.
void FinishReappear(LiveLikeComponentView& self);
void Start(LiveLikeComponentView& self);
void Stop(LiveLikeComponentView& self);

} // namespace LiveLikeComponentViewSystem

namespace LiveGiftComponentViewSystem {

/// Starts the gift repeater when the gifts are acknowledged.
void Load(LiveGiftComponentView& self);
/// Starts the gift repeater at the stream's gift interval once the gifts are unlocked; a running one keeps
/// going.
void StartReappear(LiveGiftComponentView& self);
void StopReappear(LiveGiftComponentView& self);
/// The gift tick: a gift sent, then the repeater re-armed.
void FinishReappear(LiveGiftComponentView& self);
/// A high gift with the rare-gift chance, else a batch of a normal one.
void LoadGift(LiveGiftComponentView& self);
/// Nothing while a high gift's bubble is on screen or none is unlocked.
void SendHighGift(LiveGiftComponentView& self);
/// The queued bubbles move up to make room, then a batch of a normal gift goes out.
void SendNormalGift(LiveGiftComponentView& self);
/// A weighted draw among the unlocked gifts of `type`; null when there is none.
[[nodiscard]] production::LiveGift* GetLiveGiftByWeighted(const LiveGiftComponentView& self, config::GiftType type);

/// A normal bubble that has shown itself joins the queue.
void Enqueue(LiveGiftComponentView& self, GiftBubble bubble);
/// Past LiveGiftMaxCount bubbles, the oldest that is not fading yet starts fading.
void TryRemoveTopGifts(LiveGiftComponentView& self);
/// Plays the bubble's "Fade", then after 1000 ms of scaled game time takes it out of the queue and disposes
/// it. A bubble that fades already is left alone.
void FadeGift(LiveGiftComponentView& self, const GiftBubble& bubble);
/// The high gift's bubble has closed.
void ClearHighGift(LiveGiftComponentView& self);
void Start(LiveGiftComponentView& self);
void Stop(LiveGiftComponentView& self);

} // namespace LiveGiftComponentViewSystem

// -- The high-gift bubble seam ---------------------------------------------------------------------------

/// What shows a high gift once it is sent. The main screen's high-gift bubble clears the gift view's
/// existHighGift itself when it closes; until it is installed, the gift view clears it after the bubble's
/// display time (TbLiveConfig.ESGiftItemDuration seconds of scaled game time), as the bubble's bar would.
class HighGiftBubblePort {
public:
    virtual ~HighGiftBubblePort() = default;
    virtual void OnHighGiftSent(LiveGiftComponentView& view) = 0;
};

class TimedHighGiftBubble final : public HighGiftBubblePort {
public:
    void OnHighGiftSent(LiveGiftComponentView& view) override;
};

using HighGiftBubbles = economy::Port<HighGiftBubblePort, TimedHighGiftBubble>;

// -- Timers and handlers ---------------------------------------------------------------------------------

class LiveComponentViewReappearTimer final : public framework::ATimer<LiveComponentView> {
protected:
    void Run(LiveComponentView* self) override;
};

class LiveLikeComponentViewReappearTimer final : public framework::ATimer<LiveLikeComponentView> {
protected:
    void Run(LiveLikeComponentView* self) override;
};

class LiveGiftComponentViewReappearTimer final : public framework::ATimer<LiveGiftComponentView> {
protected:
    void Run(LiveGiftComponentView* self) override;
};

class LiveManualAvailableEventStartLiveAudienceRepeater final
    : public framework::AEvent<production::LiveManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::LiveManualAvailableEvent a) override;
};

class LiveLikeComponentManualAvailableEventStartLike final
    : public framework::AEvent<production::LiveLikeComponentManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::LiveLikeComponentManualAvailableEvent a) override;
};

class LiveGiftComponentManualAvailableEventLiveViewRefresh final
    : public framework::AEvent<production::LiveGiftComponentManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::LiveGiftComponentManualAvailableEvent a) override;
};

// -- Lifecycle ----------------------------------------------------------------------------------------------

/// Each view makes its repeater when it is made; the gift view also hashes its fade trigger.
template <class View> class LiveViewAwakeSystem final : public framework::AwakeSystem<View> {
protected:
    void Awake(View& self) override {
        self.timer = self.template AddChild<economy::WrapRepeatedTimer>();
        if constexpr (std::is_same_v<View, LiveGiftComponentView>) self.fade = anim::StringToHash("Fade");
    }
};

// -- The model's port --------------------------------------------------------------------------------------

/// The live stream's requests go to its parts' views; a part without a view is left alone.
class LiveViewsOfStreams final : public production::LiveViewPort {
public:
    [[nodiscard]] float GetLiveTime(const production::LiveComponent& live) const override;
    void StartLiveClock(production::LiveComponent& live) override;
    void StopLiveClock(production::LiveComponent& live) override;
    void StartLikeClock(production::LiveLikeComponent& likes) override;
    void StopLikeClock(production::LiveLikeComponent& likes) override;
    void StartGiftClock(production::LiveGiftComponent& gifts) override;
    void StopGiftClock(production::LiveGiftComponent& gifts) override;
};

} // namespace presentation
