/*
 * Hands save requests from the caller to one worker thread through a single slot, and carries the
 * outcomes back in a list. The mutex guards the slot, both state flags and the results. One
 * condition variable announces new work, finished work and the end alike, so each waiter tests its
 * own condition.
 */
#include "engine/platform/SaveFileWriter.h"

#include <exception>
#include <utility>

namespace platform {

SaveFileWriter::SaveFileWriter(WriteFunction write) : write_(std::move(write)) {}

// The join stands outside the locked block because Run needs the mutex to see ending_ and return.
SaveFileWriter::~SaveFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SaveFileWriter::Write(std::filesystem::path path, std::vector<uint8_t> bytes) {
    {
        const std::lock_guard lock(mutex_);
        // A replaced request never reaches Run, so it yields no result. The one being written was
        // already moved out of the slot and is unaffected.
        waiting_ = Request{std::move(path), std::move(bytes)};
        if (!thread_.joinable()) thread_ = std::thread(&SaveFileWriter::Run, this);
    }
    changed_.notify_all();
}

std::vector<SaveWriteResult> SaveFileWriter::TakeResults() {
    // Asked every frame: only a write that ended costs the lock.
    if (!hasResults_.load(std::memory_order_acquire)) return {};
    const std::lock_guard lock(mutex_);
    hasResults_.store(false, std::memory_order_relaxed);
    return std::exchange(results_, {});
}

std::vector<SaveWriteResult> SaveFileWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
    hasResults_.store(false, std::memory_order_relaxed);
    return std::exchange(results_, {});
}

bool SaveFileWriter::Busy() const {
    const std::lock_guard lock(mutex_);
    return waiting_ || writing_;
}

void SaveFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || ending_; });
        // What was handed over is written before the writer ends.
        if (!waiting_) return;
        Request request = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        // Unlocked during the disk write so that Write and Busy need not wait for it; writing_
        // stays set so that Wait does.
        lock.unlock();
        SaveWriteResult result{request.path, std::nullopt, std::nullopt};
        try {
            result.warning = write_(request.path, request.bytes);
        } catch (const SaveDataError& failure) {
            result.failure = failure;
        } catch (const std::exception& failure) {
            result.failure = SaveDataError(SaveDataErrorKind::Io, failure.what());
        }
        lock.lock();
        writing_ = false;
        results_.push_back(std::move(result));
        hasResults_.store(true, std::memory_order_release);
        changed_.notify_all();
    }
}

} // namespace platform
