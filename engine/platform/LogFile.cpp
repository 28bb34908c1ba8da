#include "engine/platform/LogFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/platform/Clock.h"
#include "engine/platform/FileDescriptor.h"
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

[[noreturn]] void FailToOpen(const std::filesystem::path& path, int error) {
    throw std::runtime_error("cannot open the log file " + path.string() + ": " + std::strerror(error));
}

// A new, empty file put in place by a rename: whatever stood at `path` (a link among it) is replaced, and
// never followed to a file elsewhere.
std::FILE* OpenNew(const std::filesystem::path& path) {
    std::string temporary = path.string() + ".tmp-XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) FailToOpen(path, errno);
    if (::fchmod(fd.Get(), 0644) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        FailToOpen(path, error);
    }
    std::FILE* file = ::fdopen(fd.Get(), "w");
    if (!file) FailToOpen(path, errno);
    (void)fd.Release();
    return file;
}

} // namespace

LogFile::LogFile(const std::filesystem::path& folder) : path_(folder / kFileName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code rotation;
    std::filesystem::rename(path_, folder / kPreviousFileName, rotation);
    file_ = OpenNew(path_);
    sinkId_ = AddLogSink([file = file_](LogLevel level, std::string_view message) {
        const std::string stamp = TimeStamp(Clock().NowUtcMs());
        const std::string_view name = LogLevelName(level);
        std::fprintf(file, "%s [%.*s] %.*s\n", stamp.c_str(), static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
        // Each line reaches the disk at once, so the last words before a crash are kept.
        std::fflush(file);
    });
    // No previous file is the first run; any other failure loses the last run's log, which is worth saying.
    if (rotation && rotation != std::errc::no_such_file_or_directory) {
        Log(LogLevel::Warning, "the log of the previous run could not be kept as " +
                                   (folder / kPreviousFileName).string() + ": " + rotation.message());
    }
}

LogFile::~LogFile() {
    RemoveLogSink(sinkId_);
    std::fclose(file_);
}

} // namespace platform
