#pragma once

// Writes the configuration encoding that ConfigByteReader reads, always in the shortest form. Used by the
// packer and by tests that build files by hand.

#include "game/config/ConfigTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace config {

class ConfigByteWriter {
public:
    void WriteBool(bool value) { bytes_.push_back(value ? 1 : 0); }
    void WriteInt(std::int32_t value);
    void WriteSize(std::size_t size);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteVector3(const Vector3& value);

    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    [[nodiscard]] std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace config
