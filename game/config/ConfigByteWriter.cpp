/*
 * Appends values to one growing byte buffer, so the order of the calls is the layout of the data.
 * Compact integers go out big-endian behind a first byte that tells their length, while floats and
 * doubles go out little-endian. Strings and vectors are built from these smaller writes, and bytes
 * already written are not changed.
 */
#include "game/config/ConfigByteWriter.h"

#include "game/config/ConfigError.h"

#include <bit>
#include <limits>
#include <string>

namespace config {

// The form is picked from the unsigned bits, so a negative value takes five bytes. 300 is 0x12C:
// the header is 0x80 | 1, then comes 0x2C, giving 81 2C.
void ConfigByteWriter::WriteInt(std::int32_t value) {
    const auto v = std::bit_cast<std::uint32_t>(value);
    auto put = [this](std::uint32_t byte) { bytes_.push_back(static_cast<std::uint8_t>(byte)); };
    if (v < (1u << 7)) {
        put(v);
    } else if (v < (1u << 14)) {
        put(0x80 | (v >> 8));
        put(v);
    } else if (v < (1u << 21)) {
        put(0xC0 | (v >> 16));
        put(v >> 8);
        put(v);
    } else if (v < (1u << 28)) {
        put(0xE0 | (v >> 24));
        put(v >> 16);
        put(v >> 8);
        put(v);
    } else {
        put(0xF0);
        put(v >> 24);
        put(v >> 16);
        put(v >> 8);
        put(v);
    }
}

void ConfigByteWriter::WriteSize(std::size_t size) {
    // Checked before the cast: a larger size could turn negative, which the reader refuses for a
    // collection and takes as empty for a string.
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ConfigFormatError("collection too large for the configuration encoding: " + std::to_string(size));
    }
    WriteInt(static_cast<std::int32_t>(size));
}

void ConfigByteWriter::WriteLong(std::int64_t value) {
    const auto v = std::bit_cast<std::uint64_t>(value);
    // Forms of 1 to 8 bytes hold 7 value bits per byte; the 9-byte form holds all 64 after the header 0xFF.
    std::size_t length = 9;
    for (std::size_t n = 1; n <= 8; ++n) {
        if (v < (std::uint64_t{1} << (7 * n))) {
            length = n;
            break;
        }
    }
    // Kept apart because the path below would shift a 64-bit value by 64, which is undefined.
    if (length == 9) {
        bytes_.push_back(0xFF);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
        return;
    }
    // The header's marker is (length - 1) one-bits at the top; the value's highest bits fill the rest.
    const auto marker = static_cast<std::uint8_t>(0xFF00u >> (length - 1));
    const std::size_t payloadBits = 8 * (length - 1);
    bytes_.push_back(static_cast<std::uint8_t>(marker | (v >> payloadBits)));
    for (std::size_t i = length - 1; i > 0; --i)
        bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * (i - 1))));
}

// Lowest byte first: 1.0f has the bits 0x3F800000 and becomes 00 00 80 3F.
void ConfigByteWriter::WriteFloat(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ConfigByteWriter::WriteDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ConfigByteWriter::WriteString(std::string_view text) {
    // The size counts bytes, not characters.
    WriteSize(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ConfigByteWriter::WriteVector3(const Vector3& value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
}

} // namespace config
