#pragma once

// The log file: every message of the engine log, with its UTC time and level, in a file of the data
// folder. The file of the previous run is kept beside it, so a crash can be read after a restart.

#include <cstdio>
#include <filesystem>

namespace platform {

class LogFile {
public:
    static constexpr const char* kFileName = "music-studio.log";
    static constexpr const char* kPreviousFileName = "music-studio.previous.log";

    /// Opens the log file in `folder` (creating the folder) and adds it as a sink of the engine log.
    /// Throws std::runtime_error when the file cannot be opened.
    explicit LogFile(const std::filesystem::path& folder);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    int sinkId_ = 0;
};

} // namespace platform
