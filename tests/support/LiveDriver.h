#pragma once

// What the live stream's views will do, for model tests and benchmarks: the audience clock of the live
// view, the like clock of the like view and the gift clock of the gift view of every stream, on the
// unscaled game clock. While a LiveDriver lives it is the model's live view port; list its Classes() with
// the test's own. Load(world) gives a world's stream its three views, as loading the world view does;
// LoadAll does it for every world, as the game entry does.
//
// Sections: the three views; their timers and the events that start them; the driver.

#include <cstdint>
#include <memory>

#include "game/economy/feature/FeatureClock.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveIncome.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/live/LiveViewPort.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldSystem.h"

namespace testsupport {

// -- The three views ------------------------------------------------------------------------------------------

/// One clock of a view: a repeated tick on the unscaled game clock, re-armed by its owner.
struct ViewClock {
    int64_t timerId = 0;
    int32_t ticks = 0; // ticks so far

    [[nodiscard]] bool Runs() const { return timerId != 0; }
    void Start(int64_t period, int32_t invokeType, framework::Entity& view) {
        timerId = framework::ScaleTimerComponentSystem::NewRepeatedTimer(economy::FeatureClock(),
                                                                         static_cast<double>(period), invokeType,
                                                                         framework::EntityRef<framework::Entity>(view));
    }
    void Stop() { economy::RemoveFeatureTick(timerId); }
};

/// The live view of a LiveComponent: its running time in seconds and its audience clock.
class LiveViewClock final : public framework::Entity, public framework::IDestroy {
public:
    float liveTime = 60;
    ViewClock clock;
};

/// The like view of a LiveLikeComponent.
class LiveLikeViewClock final : public framework::Entity, public framework::IDestroy {
public:
    ViewClock clock;
};

/// The gift view of a LiveGiftComponent. A high gift stays on screen for TbLiveConfig.ESGiftItemDuration
/// seconds; while it does, no other high gift is sent.
class LiveGiftViewClock final : public framework::Entity, public framework::IDestroy {
public:
    ViewClock clock;
    bool existHighGift = false;
    double highGiftGoneAt = 0; // on the unscaled game clock, in ms
};

namespace detail {

inline production::LiveViewPort& Port() {
    return production::LiveViews::Get();
}

inline double ClockNow() {
    return framework::ScaleTimerComponentSystem::GetDeltaNow(economy::FeatureClock());
}

// The view's side of each start: the audience clock runs only for an acknowledged stream, the like and
// gift clocks for unlocked likes and gifts.
class DriverPort final : public production::LiveViewPort {
public:
    [[nodiscard]] float GetLiveTime(const production::LiveComponent& live) const override {
        const auto* view = live.GetComponent<LiveViewClock>();
        return view ? view->liveTime : 60;
    }
    void StartLiveClock(production::LiveComponent& live) override {
        auto* view = live.GetComponent<LiveViewClock>();
        if (view && !view->clock.Runs() && production::LiveComponentSystem::IsManualAvailable(live))
            view->clock.Start(framework::TimeScaleComponent::milliSecondUnit, framework::TimerInvokeType::Live, *view);
    }
    void StopLiveClock(production::LiveComponent& live) override {
        if (auto* view = live.GetComponent<LiveViewClock>()) view->clock.Stop();
    }
    void StartLikeClock(production::LiveLikeComponent& likes) override {
        auto* view = likes.GetComponent<LiveLikeViewClock>();
        if (view && !view->clock.Runs() && production::LiveLikeComponentSystem::IsUnlock(likes))
            view->clock.Start(production::LiveIncome::GetLiveLikeInterval(likes), framework::TimerInvokeType::LiveLike,
                              *view);
    }
    void StopLikeClock(production::LiveLikeComponent& likes) override {
        if (auto* view = likes.GetComponent<LiveLikeViewClock>()) view->clock.Stop();
    }
    void StartGiftClock(production::LiveGiftComponent& gifts) override {
        auto* view = gifts.GetComponent<LiveGiftViewClock>();
        auto* live = gifts.GetParent<production::LiveComponent>();
        if (view && live && !view->clock.Runs() && production::LiveGiftComponentSystem::IsUnlock(gifts))
            view->clock.Start(production::LiveIncome::GetLiveGiftInterval(*live), framework::TimerInvokeType::LiveGift,
                              *view);
    }
    void StopGiftClock(production::LiveGiftComponent& gifts) override {
        if (auto* view = gifts.GetComponent<LiveGiftViewClock>()) view->clock.Stop();
    }
};

// -- Timers and the events that start the clocks ----------------------------------------------------------------

class LiveViewTimer final : public framework::ATimer<LiveViewClock> {
protected:
    void Run(LiveViewClock* self) override {
        auto* live = self ? self->GetParent<production::LiveComponent>() : nullptr;
        if (!live) return;
        ++self->clock.ticks;
        self->liveTime += 1;
        production::PublishOn(*live, production::LiveAudienceAddEvent{live});
    }
};

class LiveLikeViewTimer final : public framework::ATimer<LiveLikeViewClock> {
protected:
    void Run(LiveLikeViewClock* self) override {
        auto* likes = self ? self->GetParent<production::LiveLikeComponent>() : nullptr;
        if (!likes) return;
        ++self->clock.ticks;
        const int32_t count = production::LiveIncome::GetAddLiveLike(*likes);
        if (production::LiveLike* top = production::LiveLikeComponentSystem::GetTopLiveLike(*likes))
            production::LiveLikeSystem::AddLike(*top, count);
        production::PublishOn(*likes, production::LiveLikeAddEvent{count});
        // Each tick arms the next one with the likes per minute of now.
        self->clock.Stop();
        Port().StartLikeClock(*likes);
    }
};

class LiveGiftViewTimer final : public framework::ATimer<LiveGiftViewClock> {
protected:
    void Run(LiveGiftViewClock* self) override {
        auto* gifts = self ? self->GetParent<production::LiveGiftComponent>() : nullptr;
        if (!gifts) return;
        ++self->clock.ticks;
        const auto& calculation = economy::NumericalCalculationComponent::Required();
        namespace Live = economy::NumericalCalculationComponentLiveSystem;
        if (self->existHighGift && ClockNow() >= self->highGiftGoneAt) self->existHighGift = false;
        if (framework::RandomGenerator::RandFloat01() <= Live::GetRareGiftPossibility(calculation)) {
            production::LiveGift* kind =
                self->existHighGift
                    ? nullptr
                    : production::LiveGiftComponentSystem::GetLiveGiftByWeighted(*gifts, config::GiftType::HighLevel);
            if (kind) {
                self->existHighGift = true;
                self->highGiftGoneAt = ClockNow() + Live::GetESGiftItemDuration(calculation) * 1000.0;
                Send(*kind, 1);
            }
        } else if (production::LiveGift* kind =
                       production::LiveGiftComponentSystem::GetLiveGiftByWeighted(*gifts, config::GiftType::Normal)) {
            Send(*kind, Live::GetRandomGiftCount(calculation));
        }
        self->clock.Stop();
        Port().StartGiftClock(*gifts);
    }

private:
    static void Send(production::LiveGift& kind, int32_t count) {
        production::LiveGiftSystem::SetValue(kind, count);
        production::PublishOn(kind, production::SendLiveGiftEvent{kind, count});
    }
};

template <class View> class ViewClockDestroy final : public framework::DestroySystem<View> {
protected:
    void Destroy(View& self) override { self.clock.Stop(); }
};

class LiveManualAvailableEventView final : public framework::AEvent<production::LiveManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::LiveManualAvailableEvent a) override {
        if (production::LiveComponent* live = a.data.Get()) Port().StartLiveClock(*live);
        co_return;
    }
};

class LiveLikeComponentManualAvailableEventView final
    : public framework::AEvent<production::LiveLikeComponentManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::LiveLikeComponentManualAvailableEvent a) override {
        if (production::LiveLikeComponent* likes = a.data.Get()) Port().StartLikeClock(*likes);
        co_return;
    }
};

class LiveGiftComponentManualAvailableEventView final
    : public framework::AEvent<production::LiveGiftComponentManualAvailableEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::LiveGiftComponentManualAvailableEvent a) override {
        if (production::LiveGiftComponent* gifts = a.data.Get()) Port().StartGiftClock(*gifts);
        co_return;
    }
};

} // namespace detail

// -- The driver -----------------------------------------------------------------------------------------------

class LiveDriver {
public:
    LiveDriver() : replaced_(production::LiveViews::Install(std::make_unique<detail::DriverPort>())) {}
    ~LiveDriver() { production::LiveViews::Install(std::move(replaced_)); }
    LiveDriver(const LiveDriver&) = delete;
    LiveDriver& operator=(const LiveDriver&) = delete;

    /// The views' timers and the events that start their clocks.
    [[nodiscard]] static framework::ClassList Classes();

    /// Gives the world's stream its views: the audience clock starts for an acknowledged stream, the like
    /// and gift clocks for acknowledged likes and gifts.
    static void Load(production::World& world) {
        production::LiveComponent* live = production::LiveComponentSystem::Of(world);
        if (!live) return;
        auto& likes = production::LiveComponentSystem::GetLiveLikeComponent(*live);
        auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(*live);
        live->AddOrGetComponent<LiveViewClock>();
        likes.AddOrGetComponent<LiveLikeViewClock>();
        gifts.AddOrGetComponent<LiveGiftViewClock>();
        detail::Port().StartLiveClock(*live);
        if (production::LiveLikeComponentSystem::IsManualAvailable(likes)) detail::Port().StartLikeClock(likes);
        if (production::LiveGiftComponentSystem::IsManualAvailable(gifts)) detail::Port().StartGiftClock(gifts);
    }

    static void LoadAll(const framework::EntityScene& rootScene) {
        if (const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(rootScene))
            production::WorldComponentSystem::ForEachWorld(*worlds, [](production::World& world) { Load(world); });
    }

    [[nodiscard]] static const LiveViewClock* ViewOf(const production::LiveComponent& live) {
        return live.GetComponent<LiveViewClock>();
    }
    [[nodiscard]] static const LiveLikeViewClock* ViewOf(const production::LiveLikeComponent& likes) {
        return likes.GetComponent<LiveLikeViewClock>();
    }
    [[nodiscard]] static const LiveGiftViewClock* ViewOf(const production::LiveGiftComponent& gifts) {
        return gifts.GetComponent<LiveGiftViewClock>();
    }

private:
    std::unique_ptr<production::LiveViewPort> replaced_;
};

namespace detail {

/// A reset world's view is loaded anew, with views for its new stream.
class WorldResetEventLiveView final : public framework::AEvent<production::WorldResetEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, production::WorldResetEvent a) override {
        if (production::World* world = a.data.Get()) LiveDriver::Load(*world);
        co_return;
    }
};

} // namespace detail

inline framework::ClassList LiveDriver::Classes() {
    framework::ClassList classes;
    classes.AddSystem<detail::ViewClockDestroy<LiveViewClock>>();
    classes.AddSystem<detail::ViewClockDestroy<LiveLikeViewClock>>();
    classes.AddSystem<detail::ViewClockDestroy<LiveGiftViewClock>>();
    classes.AddEvent<detail::LiveManualAvailableEventView>();
    classes.AddEvent<detail::LiveLikeComponentManualAvailableEventView>();
    classes.AddEvent<detail::LiveGiftComponentManualAvailableEventView>();
    classes.AddEvent<detail::WorldResetEventLiveView>();
    classes.AddInvoke<detail::LiveViewTimer>(framework::TimerInvokeType::Live);
    classes.AddInvoke<detail::LiveLikeViewTimer>(framework::TimerInvokeType::LiveLike);
    classes.AddInvoke<detail::LiveGiftViewTimer>(framework::TimerInvokeType::LiveGift);
    return classes;
}

} // namespace testsupport
