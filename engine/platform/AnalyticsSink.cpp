/*
 * Writes each event as one information entry in the log, made of a fixed prefix, the kind of event
 * and its text: the design event "start" gives "analytics: design event start".
 */
#include "engine/platform/AnalyticsSink.h"

#include <string>

#include "engine/platform/Log.h"

namespace platform {
namespace {

void Write(std::string_view what, std::string_view text) {
    Log(LogLevel::Info, "analytics: " + std::string(what) + " " + std::string(text));
}

} // namespace

void LocalAnalyticsSink::TrackDesignEvent(std::string_view eventId) {
    Write("design event", eventId);
}

void LocalAnalyticsSink::TrackAdDisplay(std::string_view text) {
    Write("ad display", text);
}

void LocalAnalyticsSink::TrackAttributionEvent(std::string_view eventName) {
    Write("attribution event", eventName);
}

} // namespace platform
