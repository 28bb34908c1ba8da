#pragma once

// The byte reader of the save file. The file is untrusted input (players edit it, disks damage it): every
// read is bounds-checked, every count and length is checked against the bytes left before anything is
// allocated, nesting is bounded, and every failure is a SaveFormatError that says what was wrong and where.

#include "game/framework/SaveWriter.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework {

class SaveTagTable;

class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveReader {
public:
    /// Records nested deeper than this fail; the game's deepest tree is far shallower.
    static constexpr int kMaxDepth = 64;
    /// Elements reserved at most ahead of reading a collection: more than the game's largest holds, few
    /// enough that a false count at every nesting level reserves little before the bytes run out.
    static constexpr size_t kMaxReserved = 4096;

    /// Room to reserve for a collection announcing `count` elements.
    [[nodiscard]] static size_t ReserveFor(size_t count) { return count < kMaxReserved ? count : kMaxReserved; }

    /// `tags` is needed only to read entities by reference (EntitySave.h).
    explicit SaveReader(std::span<const uint8_t> bytes, const SaveTagTable* tags = nullptr)
        : begin_(bytes.data()), at_(begin_), end_(begin_ + bytes.size()), tags_(tags) {}

    template <class T>
    requires std::is_arithmetic_v<T>
    [[nodiscard]] T ReadScalar() {
        Need(sizeof(T), ScalarName<T>());
        if constexpr (std::is_same_v<T, bool>) {
            return *at_++ != 0;
        } else {
            T value;
            std::memcpy(&value, at_, sizeof value);
            at_ += sizeof value;
            return value;
        }
    }

    /// Either string form into `out`, whose storage it reuses; "no string" reads as empty.
    void ReadString(std::string& out);

    // The three readers below run for every record and collection, so they are inline; their failure
    // paths are out of line.

    /// A collection's count, or none for -1. Fails on any other negative count and on a count whose
    /// elements, at `minElementBytes` each, cannot fit in the bytes left.
    [[nodiscard]] std::optional<size_t> ReadCount(size_t minElementBytes) {
        const auto count = ReadScalar<int32_t>();
        if (count == -1) return std::nullopt;
        if (count < 0) FailNegativeCount(count);
        const auto elements = static_cast<size_t>(count);
        // Both factors are far below 2^32, so the product cannot overflow.
        if (static_cast<uint64_t>(elements) * minElementBytes > Remaining())
            FailBeyondEnd("collection count ", elements, "");
        return elements;
    }

    /// A record header: none for "no object"; fails naming the class when it announces more members
    /// than the class has.
    [[nodiscard]] std::optional<uint8_t> ReadRecordHeader(std::string_view className, size_t memberCount) {
        const auto header = ReadScalar<uint8_t>();
        if (header == SaveWriter::kNone) return std::nullopt;
        if (header > memberCount) FailMemberCount(className, memberCount, header);
        if (header < memberCount) ++shortRecords_;
        return header;
    }

    /// A union header: the tag, or none for "no entity" (255, and 251 to 254, which no writer produces).
    [[nodiscard]] std::optional<uint16_t> ReadUnionHeader() {
        const auto header = ReadScalar<uint8_t>();
        if (header < SaveWriter::kWideTag) return header;
        if (header > SaveWriter::kWideTag) return std::nullopt;
        return ReadScalar<uint16_t>();
    }

    /// Raw bytes of a value that is saved as it lies in memory.
    void ReadRaw(void* out, size_t size) {
        Need(size, "raw entry");
        std::memcpy(out, at_, size);
        at_ += size;
    }

    /// Held while a record's members are read; fails past kMaxDepth.
    class Nesting {
    public:
        explicit Nesting(SaveReader& reader) : reader_(reader) {
            if (reader_.depth_ >= kMaxDepth) reader_.FailTooDeep();
            ++reader_.depth_;
        }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --reader_.depth_; }

    private:
        SaveReader& reader_;
    };

    [[nodiscard]] size_t Remaining() const { return static_cast<size_t>(end_ - at_); }
    /// Records read so far that announced fewer members than their class has: written by an earlier layout.
    [[nodiscard]] size_t ShortRecords() const { return shortRecords_; }
    /// The tag table; fails (std::logic_error) when the reader was made without one.
    [[nodiscard]] const SaveTagTable& Tags() const {
        if (!tags_) FailNoTags();
        return *tags_;
    }

    /// Throws SaveFormatError with the offset where reading stands.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    template <class T> static constexpr const char* ScalarName() {
        if constexpr (std::is_same_v<T, bool>)
            return "boolean";
        else if constexpr (std::is_floating_point_v<T>)
            return sizeof(T) == 4 ? "float" : "double";
        else if constexpr (sizeof(T) == 1)
            return "byte";
        else if constexpr (sizeof(T) == 2)
            return "16-bit integer";
        else if constexpr (sizeof(T) == 4)
            return "32-bit integer";
        else
            return "64-bit integer";
    }

    void Need(size_t size, const char* what) const {
        if (size > Remaining()) FailAtEnd(what);
    }
    [[noreturn]] static void FailNoTags();
    [[noreturn]] void FailTooDeep() const;
    [[noreturn]] void FailAtEnd(const char* what) const;
    [[noreturn]] void FailNegativeCount(int32_t count) const;
    [[noreturn]] void FailMemberCount(std::string_view className, size_t memberCount, uint8_t header) const;
    [[noreturn]] void FailBeyondEnd(const char* what, uint64_t count, const char* unit) const;

    const uint8_t* begin_;
    const uint8_t* at_; // where reading stands
    const uint8_t* end_;
    const SaveTagTable* tags_;
    int depth_ = 0;
    size_t shortRecords_ = 0;
};

} // namespace framework
