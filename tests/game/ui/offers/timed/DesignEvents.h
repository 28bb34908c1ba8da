#pragma once

// The design events the game sends, recorded by their texts ("name:parameter") while a RecordingDesignEvents
// lives; the analytics port installed before is put back when it goes.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/economy/AnalyticsPort.h"

namespace ui::testing {

class DesignEvents final : public economy::AnalyticsPort {
public:
    void TrackDesignEvent(std::string_view eventId) override { sent.emplace_back(eventId); }
    void TrackAdDisplay(std::string_view) override {}
    void TrackAttributionEvent(std::string_view) override {}
    std::vector<std::string> sent;
};

class RecordingDesignEvents {
public:
    RecordingDesignEvents() {
        auto recorder = std::make_unique<DesignEvents>();
        events = recorder.get();
        replaced_ = economy::Analytics::Install(std::move(recorder));
    }
    ~RecordingDesignEvents() { economy::Analytics::Install(std::move(replaced_)); }
    RecordingDesignEvents(const RecordingDesignEvents&) = delete;
    RecordingDesignEvents& operator=(const RecordingDesignEvents&) = delete;

    DesignEvents* events = nullptr;

private:
    std::unique_ptr<economy::AnalyticsPort> replaced_;
};

} // namespace ui::testing
