#pragma once

// The save store's writer: durable writes of save files (SaveDataStore::WriteAllBytes) on one thread of its
// own, so that a slow disk (a sync of a second happens) never holds a frame. The main thread hands over the
// bytes of a save and goes on. A save handed over while another is being written waits behind it, and a
// later one replaces a waiting one: the disk gets the newest game, one file after the other. Wait blocks
// until everything handed over is on disk.
//
// Nothing here logs or touches the game: how each write ended goes back to the caller (Wait, TakeResults),
// which reports it on the main thread. The thread starts with the first write and ends with the writer,
// after the last write.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/SaveDataStore.h"

namespace platform {

/// How one write ended.
struct SaveWriteResult {
    std::filesystem::path path;
    std::optional<SaveDataError> failure;
    std::optional<std::string> warning; // of a write that succeeded (its folder could not be synced)
};

class SaveFileWriter {
public:
    /// Writes one file durably, off the main thread: logs nothing, returns a warning, throws SaveDataError.
    using WriteFunction =
        std::function<std::optional<std::string>(const std::filesystem::path& path, std::span<const uint8_t> bytes)>;

    explicit SaveFileWriter(WriteFunction write = &SaveDataStore::WriteAllBytesUnlogged);
    /// Writes what is still handed over, then ends the thread.
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    /// Hands over the bytes of the save at `path`; returns at once. A save handed over earlier and not yet
    /// begun is dropped: these bytes are newer.
    void Write(std::filesystem::path path, std::vector<uint8_t> bytes);
    /// The writes that ended since the last call, oldest first; returns at once.
    [[nodiscard]] std::vector<SaveWriteResult> TakeResults();
    /// Blocks until everything handed over is written, then TakeResults.
    [[nodiscard]] std::vector<SaveWriteResult> Wait();
    /// Whether a write is waiting or running.
    [[nodiscard]] bool Busy() const;

private:
    struct Request {
        std::filesystem::path path;
        std::vector<uint8_t> bytes;
    };

    void Run();

    WriteFunction write_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Request> waiting_;
    bool writing_ = false;
    bool ending_ = false;
    std::vector<SaveWriteResult> results_;
    std::atomic<bool> hasResults_ = false;
    std::thread thread_;
};

} // namespace platform
