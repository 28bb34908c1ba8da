#pragma once

// The analytics service the model reports to.

#include <string>
#include <string_view>

#include "game/economy/Port.h"
#include "game/framework/LogPrinter.h"

namespace economy {

class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;

    /// Sends one design event, identified by its text: the event's name, then ":" and each parameter.
    virtual void TrackDesignEvent(std::string_view eventId) = 0;
};

/// No analytics service.
class NullAnalyticsPort final : public AnalyticsPort {
public:
    void TrackDesignEvent(std::string_view eventId) override {
        framework::LogPrinter::Info("no analytics service: " + std::string(eventId));
    }
};

using Analytics = Port<AnalyticsPort, NullAnalyticsPort>;

} // namespace economy
