/*
 * Turns calls on the window, view, analytics and rating ports into lines of text, so a test can
 * compare what the model asked for, and in which order, across all four. The nested fakes keep no
 * state of their own: each holds a reference to the one owner and writes to its shared list.
 * Construction swaps the fakes in and keeps the ports they displaced; destruction swaps them back.
 * Instances that overlap must therefore end in the reverse order of their creation.
 */
#pragma once

// Recording fakes of the model's ports. While a RecordingPorts lives, every port is a fake that appends
// what it was asked to one list, in order ("ShowWindow UIRest", "TrackDesignEvent ms_Reset:1:2"), and
// answers IsWindowOpen from `openWindows` (ShowWindow opens, HideWindow closes). The ports installed
// before are put back when it goes.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/AnalyticsPort.h"
#include "game/economy/RatingPromptPort.h"
#include "game/economy/ViewPort.h"
#include "game/economy/WindowPort.h"

namespace testsupport {

class RecordingPorts {
public:
    RecordingPorts()
        : windows_(economy::Windows::Install(std::make_unique<Windows>(*this))),
          views_(economy::Views::Install(std::make_unique<Views>(*this))),
          analytics_(economy::Analytics::Install(std::make_unique<Analytics>(*this))),
          rating_(economy::RatingPrompt::Install(std::make_unique<Rating>(*this))) {}

    // Runs before any member is destroyed, so the fakes are swapped out while the list they write
    // to still exists.
    ~RecordingPorts() {
        economy::Windows::Install(std::move(windows_));
        economy::Views::Install(std::move(views_));
        economy::Analytics::Install(std::move(analytics_));
        economy::RatingPrompt::Install(std::move(rating_));
    }

    // The fakes refer to this object by address, so it must stay where it was built; deleting the
    // copies rules out moves too.
    RecordingPorts(const RecordingPorts&) = delete;
    RecordingPorts& operator=(const RecordingPorts&) = delete;

    /// Every request and query, in the order they came.
    std::vector<std::string> calls;
    // A set, so a window shown twice is closed by one HideWindow. A test may also insert a type
    // itself to have it reported open.
    std::set<economy::WindowType> openWindows;

private:
    void Record(std::string_view request, std::string_view subject) {
        calls.push_back(std::string(request) + " " + std::string(subject));
    }
    static std::string Named(const framework::Entity& entity) {
        return std::string(entity.Type().ShortName()) + " " + std::to_string(entity.Id());
    }

    struct Windows final : economy::WindowPort {
        explicit Windows(RecordingPorts& owner) : ports(owner) {}
        // A context is added to the subject, as in "ShowWindow UIRest with Producer 7"; a null one
        // adds nothing.
        async::Task<> ShowWindow(economy::WindowType type, framework::Entity* context) override {
            ports.Record("ShowWindow",
                         std::string(economy::WindowName(type)) + (context ? " with " + Named(*context) : ""));
            ports.openWindows.insert(type);
            co_return;
        }
        // Hiding a window that is not open is still recorded and leaves the set as it was.
        void HideWindow(economy::WindowType type) override {
            ports.Record("HideWindow", economy::WindowName(type));
            ports.openWindows.erase(type);
        }
        // Queries are recorded too, so an expected list must include them. Recording from a const
        // method compiles because constness does not extend through the `ports` reference.
        [[nodiscard]] bool IsWindowOpen(economy::WindowType type) const override {
            ports.Record("IsWindowOpen", economy::WindowName(type));
            return ports.openWindows.contains(type);
        }
        void RefreshWindow(economy::WindowType type) override {
            ports.Record("RefreshWindow", economy::WindowName(type));
        }
        RecordingPorts& ports;
    };

    struct Views final : economy::ViewPort {
        explicit Views(RecordingPorts& owner) : ports(owner) {}
        void RestartProduction(framework::Entity& producer) override {
            ports.Record("RestartProduction", Named(producer));
        }
        void ResetDeltaTime(framework::Entity& producer) override { ports.Record("ResetDeltaTime", Named(producer)); }
        RecordingPorts& ports;
    };

    struct Analytics final : economy::AnalyticsPort {
        explicit Analytics(RecordingPorts& owner) : ports(owner) {}
        void TrackDesignEvent(std::string_view eventId) override { ports.Record("TrackDesignEvent", eventId); }
        void TrackAdDisplay(std::string_view text) override { ports.Record("TrackAdDisplay", text); }
        void TrackAttributionEvent(std::string_view eventName) override {
            ports.Record("TrackAttributionEvent", eventName);
        }
        RecordingPorts& ports;
    };

    struct Rating final : economy::RatingPromptPort {
        explicit Rating(RecordingPorts& owner) : ports(owner) {}
        // Bypasses Record, which would leave a trailing space after a request without a subject.
        void ShowRate() override { ports.calls.emplace_back("ShowRate"); }
        RecordingPorts& ports;
    };

    std::unique_ptr<economy::WindowPort> windows_;
    std::unique_ptr<economy::ViewPort> views_;
    std::unique_ptr<economy::AnalyticsPort> analytics_;
    std::unique_ptr<economy::RatingPromptPort> rating_;
};

} // namespace testsupport
