/*
 * Formats each message for standard error, then passes it to the added sinks in the order they
 * were added. The sink list and the settings are shared by the whole process and have no lock.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct SinkEntry {
    int id;
    LogSink sink;
};

// Built on first use, so a sink can be added during static initialization.
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}

int nextSinkId = 1;
bool toStandardError = true;

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log(LogLevel level, std::string_view message) {
    if (toStandardError) {
        const std::string_view name = LogLevelName(level);
        // A string_view need not end in a null, hence the explicit lengths.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
    }
    // A sink must not add or remove sinks here: that would invalidate this loop.
    for (const auto& entry : Sinks())
        entry.sink(level, message);
}

int AddLogSink(LogSink sink) {
    const int id = nextSinkId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void RemoveLogSink(int id) {
    std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}

void SetLogToStandardError(bool enabled) {
    toStandardError = enabled;
}

} // namespace platform
