#pragma once

// The analytics and attribution services. A design event is identified by its text: the event's name,
// then ":" and each of its parameters (at most four are meant to be sent). Attribution events are the
// milestones and ad displays that the attribution services count. The local sink of a desktop or headless
// build writes each at information level to the log.

#include <string_view>

namespace platform {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void TrackDesignEvent(std::string_view eventId) = 0;
    /// An ad display, for the analytics service's ad report.
    virtual void TrackAdDisplay(std::string_view text) = 0;
    virtual void TrackAttributionEvent(std::string_view eventName) = 0;
};

class LocalAnalyticsSink final : public AnalyticsSink {
public:
    void TrackDesignEvent(std::string_view eventId) override;
    void TrackAdDisplay(std::string_view text) override;
    void TrackAttributionEvent(std::string_view eventName) override;
};

} // namespace platform
