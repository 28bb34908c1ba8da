/*
 * Keeps integer preferences in a map and mirrors them to a text file. The constructor fills the
 * map from the file; after that, lookups are answered from memory and a changed value rewrites the
 * whole file. A SaveDataError from the store is caught and logged, so the values in memory stay
 * usable when the disk does not cooperate.
 */
#include "engine/platform/DevicePreferences.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/SaveDataStore.h"

namespace platform {
namespace {

// The allowed characters leave out '=' and the line break, so a key that passes cannot break up
// its own line when the file is read back.
bool IsKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool ParseInt(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits: "12x" stops at the x and is refused, as are an
    // empty value and 2147483648, which is one too many for int32_t.
    return error == std::errc() && stop == end;
}

} // namespace

FileDevicePreferences::FileDevicePreferences(std::filesystem::path file) : file_(std::move(file)) {
    Read();
}

int32_t FileDevicePreferences::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void FileDevicePreferences::SetInt(std::string_view key, int32_t value) {
    if (!IsKey(key)) {
        Log(LogLevel::Error, "device preferences: refused the key \"" + std::string(key) + "\"");
        return;
    }
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    Write();
}

void FileDevicePreferences::Read() {
    if (!SaveDataStore::Exists(file_)) return;
    std::vector<uint8_t> bytes;
    std::filesystem::path readFrom;
    try {
        SaveDataStore::ReadSave(file_, [&](std::span<const uint8_t> read, const std::filesystem::path& from) {
            bytes.assign(read.begin(), read.end());
            // The path is kept because the data may have come from the backup, and the log and the
            // move aside must name the file really read.
            readFrom = from;
        });
    } catch (const SaveDataError& failure) {
        Log(LogLevel::Error, std::string("device preferences: ") + failure.what());
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t start = 0;
    int lineNumber = 0;
    int skipped = 0;
    while (start < text.size()) {
        size_t stop = text.find('\n', start);
        // The last line may lack its line break; start then lands past the end and the loop
        // finishes.
        if (stop == std::string_view::npos) stop = text.size();
        const std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        ++lineNumber;
        if (line.empty()) continue;
        const size_t equals = line.find('=');
        int32_t value = 0;
        // The split is at the first '=', so "A=1=2" has the key "A" and the value "1=2", which
        // ParseInt refuses.
        if (equals == std::string_view::npos || !IsKey(line.substr(0, equals)) ||
            !ParseInt(line.substr(equals + 1), value)) {
            if (++skipped <= kLoggedSkippedLines) {
                Log(LogLevel::Warning,
                    "device preferences: skipped line " + std::to_string(lineNumber) + " of " + readFrom.string());
            }
            continue;
        }
        // When a key appears twice, the later line wins.
        values_.insert_or_assign(std::string(line.substr(0, equals)), value);
    }
    if (skipped == 0) return;
    // With five bad lines, three have been logged one by one and this entry reports the other 2.
    if (skipped > kLoggedSkippedLines) {
        Log(LogLevel::Warning, "device preferences: skipped " + std::to_string(skipped - kLoggedSkippedLines) +
                                   " more lines of " + readFrom.string());
    }
    // The damaged file is kept for whoever wants to look at it, and what could be read is written whole.
    try {
        const std::filesystem::path aside = SaveDataStore::MoveAside(readFrom);
        Log(LogLevel::Warning, "device preferences: " + readFrom.string() + " is kept as " + aside.string());
    } catch (const SaveDataError& failure) {
        Log(LogLevel::Error, std::string("device preferences: ") + failure.what());
        // Without a copy set aside, writing now would replace the damaged file, so this read
        // leaves it alone and keeps the values in memory.
        return;
    }
    Write();
}

void FileDevicePreferences::Write() const {
    std::string text;
    // The map is sorted by key, so the same values always give the same text.
    for (const auto& [key, value] : values_)
        text += key + "=" + std::to_string(value) + "\n";
    try {
        SaveDataStore::WriteAllBytes(file_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    } catch (const SaveDataError& failure) {
        Log(LogLevel::Error, std::string("device preferences: ") + failure.what());
    }
}

} // namespace platform
