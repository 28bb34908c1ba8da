#pragma once

// The seat family's event and timer handlers.

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/production/seat/Sit.h"

namespace production {

/// TimerInvokeType::Audience: a tick of a seat's spawn clock.
class SitTimer final : public framework::ATimer<Sit> {
protected:
    void Run(Sit* self) override;
};

/// The seats feature switched on: the current world's seats start at once.
class SitFeatureActiveEventLoadAudience final : public framework::AEvent<SitFeatureActiveEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, SitFeatureActiveEvent a) override;
};

} // namespace production
