#pragma once

// The analytics and attribution services the model reports to.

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
    /// Enters an ad display in the analytics service's ad report.
    virtual void TrackAdDisplay(std::string_view text) = 0;
    /// Sends an event (a milestone, an ad display) to the attribution services.
    virtual void TrackAttributionEvent(std::string_view eventName) = 0;
};

/// No analytics service.
class NullAnalyticsPort final : public AnalyticsPort {
public:
    void TrackDesignEvent(std::string_view eventId) override {
        framework::LogPrinter::Info("no analytics service: " + std::string(eventId));
    }
    void TrackAdDisplay(std::string_view text) override {
        framework::LogPrinter::Info("no analytics service: ad display " + std::string(text));
    }
    void TrackAttributionEvent(std::string_view eventName) override {
        framework::LogPrinter::Info("no attribution service: " + std::string(eventName));
    }
};

using Analytics = Port<AnalyticsPort, NullAnalyticsPort>;

} // namespace economy
