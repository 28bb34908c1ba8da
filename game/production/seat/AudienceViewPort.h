#pragma once

// What a seat asks of the audience view of a new member: walk it in and let it listen its rounds, paying
// each one, call SitSystem::Leave on its seat as it starts to leave, walk it out and end its visit with
// SitSystem::EndVisit, which disposes the member and its view.

#include <string>

#include "engine/async/Task.h"
#include "game/economy/Port.h"
#include "game/framework/LogPrinter.h"
#include "game/production/seat/Sit.h"

namespace production {

class AudienceViewPort {
public:
    virtual ~AudienceViewPort() = default;

    /// Gives `audience` its view and loads it; completes once the view is loaded. `isSitUnlock`: the member
    /// arrives because its seat was just unlocked. The view holds only handles to the member and its seat.
    virtual async::Task<> Load(Audience& audience, bool isSitUnlock) = 0;
};

/// No audience views: a member sits and never leaves.
class NullAudienceViewPort final : public AudienceViewPort {
public:
    async::Task<> Load(Audience& audience, bool) override {
        framework::LogPrinter::Info("no audience views: Load Audience " + std::to_string(audience.Id()));
        co_return;
    }
};

using AudienceViews = economy::Port<AudienceViewPort, NullAudienceViewPort>;

} // namespace production
