#pragma once

// The cursor over one configuration file. It reads the file's bytes in place (the bytes must outlive
// the reader), checks every read before it moves, and leaves the position unchanged when a read fails.
//
// Encodings: compact integers are big-endian with the length in the first byte; float and double are
// little-endian; a string is a size then UTF-8 bytes.

#include "game/config/ConfigTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace config {

class ConfigByteReader {
public:
    explicit ConfigByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] bool ReadBool();
    [[nodiscard]] std::int32_t ReadInt();
    /// Sizes and counts share the `int` encoding; a negative value is left for the caller to judge.
    [[nodiscard]] std::int32_t ReadSize() { return ReadInt(); }
    [[nodiscard]] std::int64_t ReadLong();
    [[nodiscard]] float ReadFloat();
    [[nodiscard]] double ReadDouble();
    /// Never absent: a size of 0 or a negative size gives the empty string.
    [[nodiscard]] std::string ReadString();
    [[nodiscard]] Vector3 ReadVector3();

    /// The element count of a list or map field: fails on a negative size, and lowers a size larger than
    /// the bytes left, so a damaged size cannot reserve more elements than the file could hold.
    [[nodiscard]] std::size_t ReadCollectionSize();

    [[nodiscard]] std::size_t Remaining() const { return bytes_.size() - position_; }
    [[nodiscard]] std::size_t Position() const { return position_; }

private:
    void Require(std::size_t count) const;
    [[nodiscard]] std::uint32_t ReadFixed32BigEndian();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace config
