#pragma once

// The world family's event and timer handlers.

#include "engine/async/Task.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/production/world/World.h"

namespace production {

/// A new day: every world's get-stars offer may be used again.
class DailyMidnightCycleEventStarAdReset final : public framework::AEvent<economy::DailyMidnightCycleEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::DailyMidnightCycleEvent a) override;
};

/// TimerInvokeType::GetStarsTimer: the get-stars offer's reappear wait ends.
class WorldReappearTimer final : public framework::ATimer<World> {
protected:
    void Run(World* self) override;
};

} // namespace production
