#pragma once

// Collects what the engine log receives while it lives, and keeps standard error quiet meanwhile, for
// tests that provoke failures on purpose and check what was logged.

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace testsupport {

class LogCapture {
public:
    struct Entry {
        platform::LogLevel level;
        std::string message;
    };

    LogCapture() {
        platform::SetLogToStandardError(false);
        sink_ = platform::AddLogSink([this](platform::LogLevel level, std::string_view message) {
            entries_.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() {
        platform::RemoveLogSink(sink_);
        platform::SetLogToStandardError(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }

    /// The messages of one level, in the order they came.
    [[nodiscard]] std::vector<std::string> Messages(platform::LogLevel level) const {
        std::vector<std::string> messages;
        for (const Entry& entry : entries_) {
            if (entry.level == level) messages.push_back(entry.message);
        }
        return messages;
    }

    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    int sink_ = 0;
};

} // namespace testsupport
