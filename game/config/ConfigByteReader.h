#pragma once

// The cursor over one configuration file. It reads the file's bytes in place (the bytes must outlive
// the reader), checks every read before it moves, and leaves the position unchanged when a read fails.
//
// Encodings: compact integers are big-endian with the length in the first byte; float and double are
// little-endian; a string is a size then UTF-8 bytes.

#include "game/config/ConfigArena.h"
#include "game/config/ConfigTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace config {

class ConfigByteReader {
public:
    /// `source` names the file for failures (its path, or the name the registry asks for); it must outlive
    /// the reader like the bytes.
    explicit ConfigByteReader(std::span<const std::uint8_t> bytes, std::string_view source = {})
        : bytes_(bytes), source_(source) {}

    [[nodiscard]] bool ReadBool();
    [[nodiscard]] std::int32_t ReadInt() {
        // Most ints of a file (ids, counts, sizes) are below 128 and take one byte.
        if (position_ < bytes_.size() && bytes_[position_] < 0x80) return bytes_[position_++];
        return ReadLongerInt();
    }
    /// Sizes and counts share the `int` encoding; a negative value is left for the caller to judge.
    [[nodiscard]] std::int32_t ReadSize() { return ReadInt(); }
    [[nodiscard]] std::int64_t ReadLong();
    [[nodiscard]] float ReadFloat();
    [[nodiscard]] double ReadDouble();
    /// The text in place in the file's bytes. Never absent: a size of 0 or a negative size gives the empty
    /// string. Fails when the bytes are not UTF-8.
    [[nodiscard]] std::string_view ReadString();
    /// A string of the file's copy in the arena given to UseArena (std::logic_error when none was).
    [[nodiscard]] ConfigString ReadText();
    [[nodiscard]] Vector3 ReadVector3();

    /// The element count of a list or map field: fails on a negative size, and lowers a size larger than
    /// the bytes left, so a damaged size cannot reserve more elements than the file could hold.
    [[nodiscard]] std::size_t ReadCollectionSize();

    [[nodiscard]] std::size_t Remaining() const { return bytes_.size() - position_; }
    [[nodiscard]] std::size_t Position() const { return position_; }
    [[nodiscard]] std::string_view Source() const { return source_; }

    /// Where what is read is kept from now on: the arena of the table being read, which keeps a copy of the
    /// file (the reader goes on in the copy, whose texts outlive the file) and the elements of its lists.
    /// Null until given.
    void UseArena(ConfigArena& arena) {
        bytes_ = arena.KeepFile(bytes_);
        arena_ = &arena;
    }
    [[nodiscard]] ConfigArena* Arena() const { return arena_; }

private:
    void Require(std::size_t count) const;
    [[nodiscard]] std::int32_t ReadLongerInt();
    [[nodiscard]] std::uint32_t ReadFixed32BigEndian();

    std::span<const std::uint8_t> bytes_;
    std::string_view source_;
    ConfigArena* arena_ = nullptr;
    std::size_t position_ = 0;
};

} // namespace config
