#pragma once

// The engine's log: every message of the program ends here, with its level. It writes to standard error;
// other sinks (a log file) can be added beside it.

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

/// Writes one message at the given level to every sink.
void Log(LogLevel level, std::string_view message);

/// A sink receives every message after standard error has. Returns an id for RemoveLogSink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

/// Standard error can be silenced (tests that provoke failures on purpose); sinks still receive messages.
void SetLogToStandardError(bool enabled);

} // namespace platform
