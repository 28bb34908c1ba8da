/*
 * Runs a live stream's viewer, like and gift clocks, each on a repeating timer owned by its view.
 * A clock is started by Load, by an acknowledgment event or through the model's port, and each way
 * ends in StartReappear, which starts the timer only if the model's check passes. The timer
 * handlers call FinishReappear, which does the tick's work, stops the timer and goes through
 * StartReappear again. The gift view also shares its bubble queue and fading list between Enqueue,
 * TryRemoveTopGifts and the fade coroutine, and its existHighGift flag holds back further high
 * gifts until ClearHighGift.
 */
#include "game/scene/views/LiveViews.h"

#include <algorithm>
#include <cstddef>

#include "engine/anim/Animator.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveIncome.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/world/Publish.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/effects/TweenWrap.h"

namespace presentation {
namespace {

using framework::EntityRef;
namespace Live = economy::NumericalCalculationComponentLiveSystem;

// How far the queued bubbles move up for a new one, in local units, and how long they take.
constexpr float kBubbleRise = 150;
constexpr float kBubbleRiseSeconds = 0.4f;
// The fade animation has to fit into this wait, because the widget is disposed as soon as it ends.
constexpr double kFadeMs = 1000;

const economy::NumericalCalculationComponent& Calculation() {
    return economy::NumericalCalculationComponent::Required();
}

// Each tick stops its repeater and starts it again, so the period follows the stream as it grows.
void Rearm(EntityRef<economy::WrapRepeatedTimer>& timer) {
    // Only the stop happens here. The start is left to the StartReappear that follows, so a stream
    // whose check no longer passes stays stopped.
    if (timer) economy::WrapRepeatedTimerSystem::Stop(*timer);
}

void StartTimer(EntityRef<economy::WrapRepeatedTimer>& timer, int32_t invokeType, int64_t period) {
    if (timer) economy::WrapRepeatedTimerSystem::Start(*timer, invokeType, period);
}

void StopTimer(EntityRef<economy::WrapRepeatedTimer>& timer) {
    if (timer) economy::WrapRepeatedTimerSystem::Stop(*timer);
}

// Compares by address, so an entry whose widget is gone matches nothing: it yields null, and a
// live widget's address is not null.
bool Fading(const LiveGiftComponentView& self, const framework::Entity& widget) {
    return std::any_of(self.fading.begin(), self.fading.end(),
                       [&](const EntityRef<framework::Entity>& one) { return one.Get() == &widget; });
}

// Both parameters are held by value because the coroutine goes on after its caller has returned; a
// reference to the caller's bubble could dangle by then.
async::Task<> Fade(EntityRef<LiveGiftComponentView> self, GiftBubble bubble) {
    if (scene::SceneObject* root = bubble.root.Get())
        if (auto* animator = root->GetComponent<anim::Animator>()) animator->SetTrigger(self->fade);
    co_await framework::ScaleTimerComponentSystem::WaitAsync(ScaledGameTimer(), kFadeMs);
    // The view and the widget are looked up again because either may have gone during the wait.
    // They are handled apart, so the widget is disposed even when the view no longer exists.
    framework::Entity* widget = bubble.widget.Get();
    if (LiveGiftComponentView* view = self.Get()) {
        // A bubble leaves the queue itself, wherever it stands: bubbles that load out of order fade out of
        // order too.
        std::erase_if(view->normalGiftQueue, [&](const GiftBubble& one) { return one.widget.Get() == widget; });
        // Dead entries are dropped along with this widget's own, so whichever fade ends next
        // tidies up after widgets that were disposed elsewhere.
        std::erase_if(view->fading,
                      [&](const EntityRef<framework::Entity>& one) { return !one || one.Get() == widget; });
    }
    // Comes last: the comparisons above need the stored refs to still resolve to this widget.
    if (widget) widget->Dispose();
}

async::Task<> ClearHighGiftLater(EntityRef<LiveGiftComponentView> self) {
    // The configured duration is in seconds and the timer takes milliseconds: a duration of 5
    // waits 5 * 1000 = 5000 ms.
    const double ms = static_cast<double>(Live::GetESGiftItemDuration(Calculation())) *
                      static_cast<double>(framework::TimeScaleComponent::milliSecondUnit);
    co_await framework::ScaleTimerComponentSystem::WaitAsync(ScaledGameTimer(), ms);
    if (LiveGiftComponentView* view = self.Get()) LiveGiftComponentViewSystem::ClearHighGift(*view);
}

} // namespace

// -- LiveComponentViewSystem --------------------------------------------------------------------------------

async::Task<> LiveComponentViewSystem::Load(LiveComponentView& self) {
    auto& live = *self.GetParent<production::LiveComponent>();
    auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(live);
    LiveGiftComponentViewSystem::Load(gifts.AddComponent<LiveGiftComponentView>());
    auto& likes = production::LiveComponentSystem::GetLiveLikeComponent(live);
    LiveLikeComponentViewSystem::Load(likes.AddComponent<LiveLikeComponentView>());
    StartReappear(self);
    co_return;
}

void LiveComponentViewSystem::StartReappear(LiveComponentView& self) {
    const auto* live = self.GetParent<production::LiveComponent>();
    // The acknowledgment is checked at every start, so neither the port nor a re-arm can run the
    // clock before it.
    if (live && production::LiveComponentSystem::IsManualAvailable(*live))
        StartTimer(self.timer, framework::TimerInvokeType::Live, framework::TimeScaleComponent::milliSecondUnit);
}

void LiveComponentViewSystem::StopReappear(LiveComponentView& self) {
    StopTimer(self.timer);
}

void LiveComponentViewSystem::FinishReappear(LiveComponentView& self) {
    auto* live = self.GetParent<production::LiveComponent>();
    if (!live) return;
    // One tick is one second, so the first takes the time from 60 to 61. It is raised before the
    // event goes out, so a listener asking the port for the live time already gets the new value.
    self.liveTime += 1;
    production::PublishOn(*live, production::LiveAudienceAddEvent{*live});
    Rearm(self.timer);
    StartReappear(self);
}

void LiveComponentViewSystem::Start(LiveComponentView& self) {
    StartReappear(self);
}

void LiveComponentViewSystem::Stop(LiveComponentView& self) {
    StopReappear(self);
}

// -- LiveLikeComponentViewSystem ----------------------------------------------------------------------------

void LiveLikeComponentViewSystem::Load(LiveLikeComponentView& self) {
    const auto* likes = self.GetParent<production::LiveLikeComponent>();
    // The acknowledgment is tested only here; StartReappear itself asks only whether the likes are
    // unlocked.
    if (likes && production::LiveLikeComponentSystem::IsManualAvailable(*likes)) StartReappear(self);
}

void LiveLikeComponentViewSystem::StartReappear(LiveLikeComponentView& self) {
    const auto* likes = self.GetParent<production::LiveLikeComponent>();
    if (likes && production::LiveLikeComponentSystem::IsUnlock(*likes))
        StartTimer(self.timer, framework::TimerInvokeType::LiveLike,
                   production::LiveIncome::GetLiveLikeInterval(*likes));
}

void LiveLikeComponentViewSystem::StopReappear(LiveLikeComponentView& self) {
    StopTimer(self.timer);
}

void LiveLikeComponentViewSystem::FinishReappear(LiveLikeComponentView& self) {
    auto* likes = self.GetParent<production::LiveLikeComponent>();
    if (!likes) return;
    // Read once, so the model and the event carry the same number even if adding the likes changes
    // what the next tick would bring.
    const int32_t count = production::LiveIncome::GetAddLiveLike(*likes);
    // With no level to fill, nothing is added to the model, but the event below still goes out
    // with the count.
    if (production::LiveLike* top = production::LiveLikeComponentSystem::GetTopLiveLike(*likes))
        production::LiveLikeSystem::AddLike(*top, count);
    production::PublishOn(*likes, production::LiveLikeAddEvent{count});
    Rearm(self.timer);
    StartReappear(self);
}

void LiveLikeComponentViewSystem::Start(LiveLikeComponentView& self) {
    StartReappear(self);
}

void LiveLikeComponentViewSystem::Stop(LiveLikeComponentView& self) {
    StopReappear(self);
}

// -- LiveGiftComponentViewSystem ----------------------------------------------------------------------------

void LiveGiftComponentViewSystem::Load(LiveGiftComponentView& self) {
    const auto* gifts = self.GetParent<production::LiveGiftComponent>();
    if (gifts && production::LiveGiftComponentSystem::IsManualAvailable(*gifts)) StartReappear(self);
}

void LiveGiftComponentViewSystem::StartReappear(LiveGiftComponentView& self) {
    const auto* gifts = self.GetParent<production::LiveGiftComponent>();
    // The gift interval is computed from the whole stream, hence the step up to the parent. live
    // can be non-null only when gifts is, so the one test below covers both pointers.
    const auto* live = gifts ? gifts->GetParent<production::LiveComponent>() : nullptr;
    if (live && production::LiveGiftComponentSystem::IsUnlock(*gifts))
        StartTimer(self.timer, framework::TimerInvokeType::LiveGift,
                   production::LiveIncome::GetLiveGiftInterval(*live));
}

void LiveGiftComponentViewSystem::StopReappear(LiveGiftComponentView& self) {
    StopTimer(self.timer);
}

void LiveGiftComponentViewSystem::FinishReappear(LiveGiftComponentView& self) {
    // Sending a gift publishes an event, and a listener may dispose this view. The ref notices
    // that, and self must not be touched afterwards.
    const EntityRef<LiveGiftComponentView> view(self);
    LoadGift(self);
    if (!view) return;
    Rearm(self.timer);
    StartReappear(self);
}

// One roll settles the kind of gift. With a chance of 0.1, a roll of 0.05 goes to the high gift
// and a roll of 0.1 to the normal one. There is no fallback between them: if the chosen kind
// cannot be sent, the tick sends nothing.
void LiveGiftComponentViewSystem::LoadGift(LiveGiftComponentView& self) {
    // Strictly below: a chance of 0 never sends a high gift, a chance of 1 always does.
    if (framework::RandomGenerator::RandFloat01() < Live::GetRareGiftPossibility(Calculation())) {
        SendHighGift(self);
    } else {
        SendNormalGift(self);
    }
}

void LiveGiftComponentViewSystem::SendHighGift(LiveGiftComponentView& self) {
    production::LiveGift* gift = GetLiveGiftByWeighted(self, config::GiftType::HighLevel);
    if (!gift || self.existHighGift) return;
    // Set before the port is told, so an implementation that clears the flag at once is not
    // overruled.
    self.existHighGift = true;
    HighGiftBubbles::Get().OnHighGiftSent(self);
    // The model gets its value before the event, so listeners that read the gift find the count
    // they were sent.
    production::LiveGiftSystem::SetValue(*gift, 1);
    production::PublishOn(*gift, production::SendLiveGiftEvent{*gift, 1});
}

void LiveGiftComponentViewSystem::SendNormalGift(LiveGiftComponentView& self) {
    production::LiveGift* gift = GetLiveGiftByWeighted(self, config::GiftType::Normal);
    // Leaving before the loop keeps the queued bubbles in place when no gift will follow to fill
    // the gap.
    if (!gift) return;
    // The move comes before the event, so a bubble that enqueues itself in response to it is not
    // pushed up by its own gift. The target counts from the present local y: a bubble at 40 goes
    // to 190.
    for (const GiftBubble& bubble : self.normalGiftQueue) {
        if (scene::SceneObject* root = bubble.root.Get()) {
            scene::Transform& transform = root->GetTransform();
            TweenWrap::Tweens().LocalMoveY(transform, transform.LocalPosition().y + kBubbleRise, kBubbleRiseSeconds);
        }
    }
    // Drawn once and used twice; a second draw could make the event disagree with the model.
    const int32_t count = Live::GetRandomGiftCount(Calculation());
    production::LiveGiftSystem::SetValue(*gift, count);
    production::PublishOn(*gift, production::SendLiveGiftEvent{*gift, count});
}

production::LiveGift* LiveGiftComponentViewSystem::GetLiveGiftByWeighted(const LiveGiftComponentView& self,
                                                                         config::GiftType type) {
    const auto* gifts = self.GetParent<production::LiveGiftComponent>();
    return gifts ? production::LiveGiftComponentSystem::GetLiveGiftByWeighted(*gifts, type) : nullptr;
}

void LiveGiftComponentViewSystem::Enqueue(LiveGiftComponentView& self, GiftBubble bubble) {
    // New bubbles must join at the back, since TryRemoveTopGifts takes the front as the oldest.
    self.normalGiftQueue.push_back(std::move(bubble));
}

void LiveGiftComponentViewSystem::TryRemoveTopGifts(LiveGiftComponentView& self) {
    // With a limit of 3, three bubbles stay and a fourth makes one fade. Bubbles already fading
    // count too, as they remain queued until their fade ends, and a call starts at most one fade.
    if (static_cast<float>(self.normalGiftQueue.size()) <= Calculation().LiveGiftMaxCount()) return;
    for (const GiftBubble& bubble : self.normalGiftQueue) {
        const framework::Entity* widget = bubble.widget.Get();
        if (widget && !Fading(self, *widget)) {
            // A copy is handed over so that the fade does not depend on a queue element, which is
            // erased when the fade ends.
            FadeGift(self, GiftBubble(bubble));
            return;
        }
    }
}

void LiveGiftComponentViewSystem::FadeGift(LiveGiftComponentView& self, const GiftBubble& bubble) {
    framework::Entity* widget = bubble.widget.Get();
    if (!widget || Fading(self, *widget)) return;
    // Recorded before the coroutine starts, so a repeated call for the same widget is turned away
    // from the first moment. The bubble need not be queued: the later erase then simply finds
    // nothing.
    self.fading.emplace_back(*widget);
    Fade(EntityRef<LiveGiftComponentView>(self), bubble).Forget();
}

void LiveGiftComponentViewSystem::ClearHighGift(LiveGiftComponentView& self) {
    self.existHighGift = false;
}

void LiveGiftComponentViewSystem::Start(LiveGiftComponentView& self) {
    StartReappear(self);
}

void LiveGiftComponentViewSystem::Stop(LiveGiftComponentView& self) {
    StopReappear(self);
}

void TimedHighGiftBubble::OnHighGiftSent(LiveGiftComponentView& view) {
    // Nobody awaits the task, so it holds the view by ref and does nothing if the view is gone
    // when the time is up.
    ClearHighGiftLater(EntityRef<LiveGiftComponentView>(view)).Forget();
}

// -- Timers and handlers ---------------------------------------------------------------------------------

void LiveComponentViewReappearTimer::Run(LiveComponentView* self) {
    // A null view ends the tick here, without any re-arming.
    if (self) LiveComponentViewSystem::FinishReappear(*self);
}

void LiveLikeComponentViewReappearTimer::Run(LiveLikeComponentView* self) {
    if (self) LiveLikeComponentViewSystem::FinishReappear(*self);
}

void LiveGiftComponentViewReappearTimer::Run(LiveGiftComponentView* self) {
    if (self) LiveGiftComponentViewSystem::FinishReappear(*self);
}

async::Task<> LiveManualAvailableEventStartLiveAudienceRepeater::Run(framework::EntityScene&,
                                                                     production::LiveManualAvailableEvent a) {
    production::LiveComponent* live = a.data.Get();
    // If Load ran before the acknowledgment, its start was refused, and this event is what sets
    // the viewer clock going. A stream without a view is skipped.
    if (auto* view = live ? live->GetComponent<LiveComponentView>() : nullptr)
        LiveComponentViewSystem::StartReappear(*view);
    co_return;
}

async::Task<> LiveLikeComponentManualAvailableEventStartLike::Run(framework::EntityScene&,
                                                                  production::LiveLikeComponentManualAvailableEvent a) {
    production::LiveLikeComponent* likes = a.data.Get();
    if (auto* view = likes ? likes->GetComponent<LiveLikeComponentView>() : nullptr)
        LiveLikeComponentViewSystem::StartReappear(*view);
    co_return;
}

async::Task<>
LiveGiftComponentManualAvailableEventLiveViewRefresh::Run(framework::EntityScene&,
                                                          production::LiveGiftComponentManualAvailableEvent a) {
    production::LiveGiftComponent* gifts = a.data.Get();
    if (auto* view = gifts ? gifts->GetComponent<LiveGiftComponentView>() : nullptr)
        LiveGiftComponentViewSystem::StartReappear(*view);
    co_return;
}

// -- The model's port --------------------------------------------------------------------------------------

float LiveViewsOfStreams::GetLiveTime(const production::LiveComponent& live) const {
    const auto* view = live.GetComponent<LiveComponentView>();
    // The fallback equals a new view's initial value, so a stream without a view counts as one
    // that has just started.
    return view ? view->liveTime : kLiveTimeAtStart;
}

void LiveViewsOfStreams::StartLiveClock(production::LiveComponent& live) {
    if (auto* view = live.GetComponent<LiveComponentView>()) LiveComponentViewSystem::Start(*view);
}

void LiveViewsOfStreams::StopLiveClock(production::LiveComponent& live) {
    // Stopping keeps liveTime: a clock stopped at 70 gives 71 on its first tick after a restart.
    // Only a new view begins at 60 again.
    if (auto* view = live.GetComponent<LiveComponentView>()) LiveComponentViewSystem::Stop(*view);
}

void LiveViewsOfStreams::StartLikeClock(production::LiveLikeComponent& likes) {
    if (auto* view = likes.GetComponent<LiveLikeComponentView>()) LiveLikeComponentViewSystem::Start(*view);
}

void LiveViewsOfStreams::StopLikeClock(production::LiveLikeComponent& likes) {
    if (auto* view = likes.GetComponent<LiveLikeComponentView>()) LiveLikeComponentViewSystem::Stop(*view);
}

void LiveViewsOfStreams::StartGiftClock(production::LiveGiftComponent& gifts) {
    if (auto* view = gifts.GetComponent<LiveGiftComponentView>()) LiveGiftComponentViewSystem::Start(*view);
}

void LiveViewsOfStreams::StopGiftClock(production::LiveGiftComponent& gifts) {
    // Only the repeater stops; queued bubbles, running fades and the high-gift flag are left as
    // they are.
    if (auto* view = gifts.GetComponent<LiveGiftComponentView>()) LiveGiftComponentViewSystem::Stop(*view);
}

} // namespace presentation
