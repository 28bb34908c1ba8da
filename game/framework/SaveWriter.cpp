/*
 * Implements the save writer's length checks, its string and tag encodings, and its buffer
 * handling. All output goes through the inline Append and WriteByte, which call Grow when the
 * space past size_ runs out. Take ends the cycle by handing the buffer over.
 */
#include "game/framework/SaveWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace framework {

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<uint8_t>(c);
        if ((byte & 0xC0) != 0x80) ++units; // every byte that starts a code point
        if ((byte & 0xF8) == 0xF0) ++units; // four-byte sequences need a surrogate pair
    }
    return units;
}

void SaveWriter::WriteString(std::string_view text) {
    if (text.empty()) {
        WriteScalar<int32_t>(0);
        return;
    }
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("string of " + std::to_string(text.size()) + " bytes is too long to save");
    // The complement marks this string form with a negative length: 5 bytes are written as -6, and
    // complementing again gives 5. Empty text has already returned, so the value is -2 or lower
    // here.
    WriteScalar<int32_t>(~static_cast<int32_t>(text.size()));
    WriteScalar<int32_t>(static_cast<int32_t>(Utf16Length(text)));
    Append(text.data(), text.size());
}

void SaveWriter::WriteCount(size_t count) {
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("collection of " + std::to_string(count) + " elements is too large to save");
    WriteScalar<int32_t>(static_cast<int32_t>(count));
}

void SaveWriter::Grow(size_t atLeast) {
    // Doubling keeps repeated small appends cheap, while size_ + atLeast covers one append larger
    // than that. A first one-byte write allocates 256 bytes.
    bytes_.resize(std::max(bytes_.size() * 2, std::max<size_t>(size_ + atLeast, 256)));
}

std::vector<uint8_t> SaveWriter::Take() {
    // Cuts off the unused tail, which would otherwise be returned as data.
    bytes_.resize(size_);
    size_ = 0;
    return std::move(bytes_);
}

void SaveWriter::WriteUnionHeader(uint16_t tag) {
    if (tag < kWideTag) {
        WriteByte(static_cast<uint8_t>(tag));
        return;
    }
    // Low byte first: tag 300 becomes 250, 44, 1. Tags from 250 up need this form because a single
    // byte that high is not read as a tag.
    const uint8_t header[] = {kWideTag, static_cast<uint8_t>(tag & 0xFF), static_cast<uint8_t>(tag >> 8)};
    Append(header, sizeof header);
}

const SaveTagTable& SaveWriter::Tags() const {
    if (!tags_) throw std::logic_error("entities are written with a save tag table");
    return *tags_;
}

} // namespace framework
