/*
 * Checks platform::SaveFileWriter, which takes saves from the caller, writes them on another
 * thread and reports each write that ran through Wait or TakeResults. GatedStore replaces the
 * disk: its write function blocks until the gate is opened, so a test can hold one write in
 * progress while it hands over more. The store is declared before its writer because the write
 * function points into it, and the writer, destroyed first, may still be using it.
 */
#include "engine/platform/SaveFileWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using platform::SaveDataError;
using platform::SaveDataErrorKind;
using platform::SaveFileWriter;
using platform::SaveWriteResult;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A store whose writes wait until the test opens the gate, and that records what reached it.
class GatedStore {
public:
    SaveFileWriter::WriteFunction Function() {
        // Runs on the writer's thread. The start is announced before the wait, and waiting
        // releases the mutex, so WaitUntilStarted and Open can get in. The text is recorded before
        // the outcome is chosen, so a failed write appears in Written too.
        return [this](const fs::path& path, std::span<const uint8_t> bytes) -> std::optional<std::string> {
            std::unique_lock lock(mutex_);
            ++started_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            const std::string text(bytes.begin(), bytes.end());
            written_.push_back(text);
            if (text == "fails") throw SaveDataError(SaveDataErrorKind::Io, "cannot sync save file " + path.string());
            if (text == "warns") return "cannot sync save folder";
            return std::nullopt;
        };
    }
    void WaitUntilStarted(int writes) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= writes; });
    }
    // The gate does not close again: writes that come later pass without waiting.
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> Written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int started_ = 0;
    bool open_ = false;
    std::vector<std::string> written_;
};

TEST(SaveFileWriter, ASaveHandedOverWhileOneIsWrittenWaitsAndALaterOneReplacesIt) {
    GatedStore store;
    SaveFileWriter writer(store.Function());
    writer.Write("save", Bytes("first"));
    // Without this, "first" might not have started yet and could itself be replaced, leaving
    // "third" as the only write.
    store.WaitUntilStarted(1);
    writer.Write("save", Bytes("second"));
    writer.Write("save", Bytes("third"));
    EXPECT_TRUE(writer.Busy());
    EXPECT_TRUE(writer.TakeResults().empty()) << "nothing ended yet";
    store.Open();
    const std::vector<SaveWriteResult> results = writer.Wait();
    EXPECT_FALSE(writer.Busy());
    EXPECT_EQ(store.Written(), (std::vector<std::string>{"first", "third"}));
    // Three saves were handed over, but "second" was replaced before it started and gives no
    // result.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].failure);
    EXPECT_FALSE(results[1].failure);
    EXPECT_TRUE(writer.TakeResults().empty());
}

TEST(SaveFileWriter, FailuresAndWarningsComeBackWithTheirWrite) {
    GatedStore store;
    store.Open();
    SaveFileWriter writer(store.Function());
    writer.Write("save", Bytes("fails"));
    // Waiting here keeps the next save, which has the same path, from replacing this one before it
    // is written.
    std::vector<SaveWriteResult> results = writer.Wait();
    writer.Write("save", Bytes("warns"));
    for (SaveWriteResult& result : writer.Wait())
        results.push_back(std::move(result));
    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0].failure);
    EXPECT_EQ(results[0].failure->Kind(), SaveDataErrorKind::Io);
    EXPECT_EQ(std::string(results[0].failure->what()), "cannot sync save file save");
    EXPECT_FALSE(results[1].failure);
    EXPECT_EQ(results[1].warning, "cannot sync save folder");
}

TEST(SaveFileWriter, WhatIsHandedOverIsWrittenBeforeTheWriterEnds) {
    testsupport::TempFolder folder("save-writer");
    const fs::path path = folder.Path() / "SaveFile1.data";
    {
        // Without a write function the save goes to the real store. Leaving the block destroys the
        // writer, which must finish the pending write first.
        SaveFileWriter writer;
        writer.Write(path, Bytes("a save"));
    }
    EXPECT_EQ(platform::SaveDataStore::ReadAllBytes(path), Bytes("a save"));
}

TEST(SaveFileWriter, HandingOverNeverWaitsForTheDisk) {
    GatedStore store;
    SaveFileWriter writer(store.Function());
    writer.Write("save", Bytes("first"));
    store.WaitUntilStarted(1);
    const auto began = std::chrono::steady_clock::now();
    // The gate is shut, so a Write that waited for the one in progress would hang here.
    for (int i = 0; i < 1000; ++i)
        writer.Write("save", Bytes("later"));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(500));
    store.Open();
    (void)writer.Wait();
    // The thousand saves collapse into one, because each replaces the one still waiting.
    EXPECT_EQ(store.Written(), (std::vector<std::string>{"first", "later"}));
}

} // namespace
