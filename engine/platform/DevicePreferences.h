#pragma once

// The device's small key-value preferences (the ad bundle's counts and flags), kept apart from the save.
// The local store keeps them in one text file in the data folder, one "KEY=value" line each, and writes
// every change through the save-data store, so a crash at any moment leaves the old or the new file.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class DevicePreferences {
public:
    virtual ~DevicePreferences() = default;

    /// The integer under `key`, or `defaultValue` when there is none.
    [[nodiscard]] virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    /// Keeps `value` under `key`. A key is letters, digits and underscores; any other key is refused.
    virtual void SetInt(std::string_view key, int32_t value) = 0;
};

class FileDevicePreferences final : public DevicePreferences {
public:
    static constexpr std::string_view kFileName = "DevicePreferences.txt";

    /// Lines of a damaged file logged one by one; the rest are counted.
    static constexpr int kLoggedSkippedLines = 3;

    /// Reads the file at `file` (or its backup); a missing file holds nothing. Lines it cannot read are
    /// skipped and logged; a file with such lines is moved aside as the save store does and what could be
    /// read is written in its place.
    explicit FileDevicePreferences(std::filesystem::path file);

    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    /// Writes the file before it returns; a write that fails is logged and the value is kept for this run.
    void SetInt(std::string_view key, int32_t value) override;

private:
    void Read();
    void Write() const;

    std::filesystem::path file_;
    std::map<std::string, int32_t, std::less<>> values_;
};

} // namespace platform
