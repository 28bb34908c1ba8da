#pragma once

// What the live stream asks of its views. The audience, like and gift clocks of a live stream run in the
// views of its three parts (the live view, the like view, the gift view); the model starts and stops them
// with the world and reads the seconds the live view has been running. Each request does nothing for a
// part that has no view (a world never shown).

#include <string>
#include <string_view>

#include "game/economy/Port.h"
#include "game/framework/LogPrinter.h"
#include "game/production/live/LiveComponent.h"

namespace production {

class LiveViewPort {
public:
    virtual ~LiveViewPort() = default;

    /// The seconds the stream's live view has been running: 60 when the view is made (the first minute
    /// already counts), and 60 while there is no view.
    [[nodiscard]] virtual float GetLiveTime(const LiveComponent& live) const = 0;

    /// The audience clock, which runs only while the stream is acknowledged.
    virtual void StartLiveClock(LiveComponent& live) = 0;
    virtual void StopLiveClock(LiveComponent& live) = 0;
    /// The like clock, which runs while the likes are unlocked.
    virtual void StartLikeClock(LiveLikeComponent& likes) = 0;
    virtual void StopLikeClock(LiveLikeComponent& likes) = 0;
    /// The gift clock, which runs while the gifts are unlocked.
    virtual void StartGiftClock(LiveGiftComponent& gifts) = 0;
    virtual void StopGiftClock(LiveGiftComponent& gifts) = 0;
};

/// No scene views: no clock runs.
class NullLiveViewPort final : public LiveViewPort {
public:
    [[nodiscard]] float GetLiveTime(const LiveComponent&) const override { return 60; }
    void StartLiveClock(LiveComponent& live) override { Log("StartLiveClock", live); }
    void StopLiveClock(LiveComponent& live) override { Log("StopLiveClock", live); }
    void StartLikeClock(LiveLikeComponent& likes) override { Log("StartLikeClock", likes); }
    void StopLikeClock(LiveLikeComponent& likes) override { Log("StopLikeClock", likes); }
    void StartGiftClock(LiveGiftComponent& gifts) override { Log("StartGiftClock", gifts); }
    void StopGiftClock(LiveGiftComponent& gifts) override { Log("StopGiftClock", gifts); }

private:
    static void Log(std::string_view request, const framework::Entity& entity) {
        framework::LogPrinter::Info("no live views: " + std::string(request) + " " + std::to_string(entity.Id()));
    }
};

using LiveViews = economy::Port<LiveViewPort, NullLiveViewPort>;

} // namespace production
