#include "game/config/ConfigByteReader.h"

#include "game/config/ConfigError.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace config {

namespace {

// Length of a compact 32-bit integer from its first byte: 1 to 5.
constexpr std::size_t IntLength(std::uint8_t h) {
    if (h < 0x80) return 1;
    if (h < 0xC0) return 2;
    if (h < 0xE0) return 3;
    if (h < 0xF0) return 4;
    return 5;
}

// Length of a compact 64-bit integer from its first byte: 1 to 9.
constexpr std::size_t LongLength(std::uint8_t h) {
    if (h < 0x80) return 1;
    if (h < 0xC0) return 2;
    if (h < 0xE0) return 3;
    if (h < 0xF0) return 4;
    if (h < 0xF8) return 5;
    if (h < 0xFC) return 6;
    if (h < 0xFE) return 7;
    if (h < 0xFF) return 8;
    return 9;
}

// The bits of the first byte that belong to the value in a form of the given length: the bits below its
// marker bits. The 9-byte form keeps none.
constexpr std::uint8_t HeaderValueBits(std::uint8_t h, std::size_t length) {
    return static_cast<std::uint8_t>(length >= 8 ? 0u : (h & (0xFFu >> length)));
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF, no sequence cut short.
// Runs of ASCII are skipped eight bytes at a time; other characters are checked one sequence at a time.
bool IsUtf8(std::string_view text) {
    const auto* at = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* const end = at + text.size();
    while (at != end) {
        if (*at < 0x80) {
            while (end - at >= 8) {
                std::uint64_t eight = 0;
                std::memcpy(&eight, at, 8);
                const std::uint64_t high = eight & 0x8080808080808080ull;
                if (high != 0) {
                    // The first byte in memory that is not ASCII.
                    at +=
                        (std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high)) /
                        8;
                    break;
                }
                at += 8;
            }
            while (at != end && *at < 0x80)
                ++at;
            continue;
        }
        const std::uint8_t lead = *at;
        const auto left = end - at;
        if (lead < 0xC2) return false; // a continuation byte, or an overlong two-byte form
        if (lead < 0xE0) {
            if (left < 2 || (at[1] & 0xC0) != 0x80) return false;
            at += 2;
        } else if (lead < 0xF0) {
            if (left < 3 || (at[2] & 0xC0) != 0x80) return false;
            // E0 starts no overlong form, ED no surrogate.
            const std::uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
            const std::uint8_t high = lead == 0xED ? 0x9F : 0xBF;
            if (at[1] < low || at[1] > high) return false;
            at += 3;
        } else {
            if (lead > 0xF4 || left < 4 || (at[2] & 0xC0) != 0x80 || (at[3] & 0xC0) != 0x80) return false;
            // F0 starts no overlong form, F4 nothing above U+10FFFF.
            const std::uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
            const std::uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;
            if (at[1] < low || at[1] > high) return false;
            at += 4;
        }
    }
    return true;
}

[[noreturn]] void ThrowEndOfData(std::size_t position, std::size_t needed, std::size_t left) {
    throw ConfigFormatError("configuration data ends early: " + std::to_string(needed) + " bytes needed at byte " +
                            std::to_string(position) + ", " + std::to_string(left) + " left");
}

} // namespace

void ConfigByteReader::Require(std::size_t count) const {
    if (count > Remaining()) ThrowEndOfData(position_, count, Remaining());
}

bool ConfigByteReader::ReadBool() {
    Require(1);
    return bytes_[position_++] != 0;
}

std::int32_t ConfigByteReader::ReadLongerInt() {
    Require(1);
    const std::uint8_t h = bytes_[position_];
    const std::size_t length = IntLength(h);
    Require(length);
    if (length == 5) {
        // The 5-byte form carries the whole value after the header; the header's low bits are not used.
        ++position_;
        return std::bit_cast<std::int32_t>(ReadFixed32BigEndian());
    }
    std::uint32_t value = HeaderValueBits(h, length);
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 8) | bytes_[position_ + i];
    position_ += length;
    return std::bit_cast<std::int32_t>(value);
}

std::int64_t ConfigByteReader::ReadLong() {
    Require(1);
    const std::uint8_t h = bytes_[position_];
    const std::size_t length = LongLength(h);
    Require(length);
    std::uint64_t value = HeaderValueBits(h, length);
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 8) | bytes_[position_ + i];
    position_ += length;
    return std::bit_cast<std::int64_t>(value);
}

std::uint32_t ConfigByteReader::ReadFixed32BigEndian() {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | bytes_[position_ + i];
    position_ += 4;
    return value;
}

float ConfigByteReader::ReadFloat() {
    Require(4);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= std::uint32_t{bytes_[position_ + i]} << (8 * i);
    position_ += 4;
    return std::bit_cast<float>(bits);
}

double ConfigByteReader::ReadDouble() {
    Require(8);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t{bytes_[position_ + i]} << (8 * i);
    position_ += 8;
    return std::bit_cast<double>(bits);
}

std::string_view ConfigByteReader::ReadString() {
    const std::size_t start = position_;
    const std::int32_t size = ReadSize();
    if (size <= 0) return {};
    const auto length = static_cast<std::size_t>(size);
    if (length > Remaining()) {
        const std::size_t left = Remaining();
        position_ = start;
        ThrowEndOfData(start, length, left);
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    if (!IsUtf8(text)) {
        position_ = start;
        throw ConfigFormatError("the string at byte " + std::to_string(start) + " is not UTF-8");
    }
    position_ += length;
    return text;
}

ConfigString ConfigByteReader::ReadText() {
    if (!arena_) throw std::logic_error("configuration texts are read from the arena of their table");
    return ConfigString(ReadString());
}

Vector3 ConfigByteReader::ReadVector3() {
    Require(12);
    const float x = ReadFloat();
    const float y = ReadFloat();
    const float z = ReadFloat();
    return {x, y, z};
}

std::size_t ConfigByteReader::ReadCollectionSize() {
    const std::size_t start = position_;
    const std::int32_t size = ReadSize();
    if (size < 0) {
        position_ = start;
        throw ConfigFormatError("negative collection size " + std::to_string(size) + " at byte " +
                                std::to_string(start));
    }
    return std::min(static_cast<std::size_t>(size), Remaining());
}

} // namespace config
