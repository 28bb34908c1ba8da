#pragma once

// The byte writer of the save file: little-endian scalars, strings in the UTF-8 form with their UTF-16
// length, collection counts (-1 for a collection that does not exist), record headers and the union
// headers that carry an entity's tag. What goes where is decided by the member lists (SaveSchema.h).

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

class SaveTagTable;

static_assert(std::endian::native == std::endian::little, "the save bytes are written in memory order");

class SaveWriter {
public:
    /// `tags` is needed only to write entities by reference (EntitySave.h).
    explicit SaveWriter(const SaveTagTable* tags = nullptr) : tags_(tags) {}

    /// Header byte of a record or union that holds nothing.
    static constexpr uint8_t kNone = 255;
    /// Union header byte that announces a 16-bit tag.
    static constexpr uint8_t kWideTag = 250;

    template <class T>
    requires std::is_arithmetic_v<T>
    void WriteScalar(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            WriteByte(value ? 1 : 0);
        } else {
            Append(&value, sizeof value);
        }
    }

    /// "" is written as length 0; every other string in the UTF-8 form.
    void WriteString(std::string_view text);

    /// Count of a collection that exists; fails (std::length_error) past what 32 bits can carry.
    void WriteCount(size_t count);
    void WriteNoCollection() { WriteScalar<int32_t>(-1); }

    void WriteRecordHeader(uint8_t memberCount) { WriteByte(memberCount); }
    void WriteUnionHeader(uint16_t tag);
    void WriteNone() { WriteByte(kNone); }

    /// Appends the raw bytes of a value as it lies in memory (for the maps that are saved as memory).
    void Append(const void* data, size_t size) {
        if (size > bytes_.size() - size_) Grow(size);
        std::memcpy(bytes_.data() + size_, data, size);
        size_ += size;
    }

    [[nodiscard]] std::span<const uint8_t> Bytes() const { return {bytes_.data(), size_}; }
    /// The bytes written; the writer is empty afterwards.
    [[nodiscard]] std::vector<uint8_t> Take();
    /// The tag table; fails (std::logic_error) when the writer was made without one.
    [[nodiscard]] const SaveTagTable& Tags() const;

private:
    void WriteByte(uint8_t byte) {
        if (size_ == bytes_.size()) Grow(1);
        bytes_[size_++] = byte;
    }
    void Grow(size_t atLeast);

    // Kept at its full capacity, so appending never value-initialises; size_ is what has been written.
    std::vector<uint8_t> bytes_;
    size_t size_ = 0;
    const SaveTagTable* tags_;
};

/// The length of UTF-8 text in UTF-16 code units: code points above U+FFFF take two.
[[nodiscard]] size_t Utf16Length(std::string_view utf8);

} // namespace framework
