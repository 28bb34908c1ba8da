#include "engine/platform/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace platform {
namespace {

// "2026-12-27 11:36:41.123" in UTC.
std::string TimeStamp(int64_t utcMs) {
    const int64_t ms = ((utcMs % 1000) + 1000) % 1000;
    const auto seconds = static_cast<std::time_t>((utcMs - ms) / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(ms));
    return text;
}

} // namespace

LogFile::LogFile(const std::filesystem::path& folder) : path_(folder / kFileName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::rename(path_, folder / kPreviousFileName, error); // no previous file is fine
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) throw std::runtime_error("cannot open the log file " + path_.string() + ": " + std::strerror(errno));
    sinkId_ = AddLogSink([file = file_](LogLevel level, std::string_view message) {
        const std::string stamp = TimeStamp(Clock().NowUtcMs());
        const std::string_view name = LogLevelName(level);
        std::fprintf(file, "%s [%.*s] %.*s\n", stamp.c_str(), static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
        // Each line reaches the disk at once, so the last words before a crash are kept.
        std::fflush(file);
    });
}

LogFile::~LogFile() {
    RemoveLogSink(sinkId_);
    std::fclose(file_);
}

} // namespace platform
