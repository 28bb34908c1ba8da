#include "game/framework/SaveReader.h"

#include "game/framework/SaveWriter.h"


namespace framework {
namespace {

void AppendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::string SaveReader::ReadString() {
    const auto header = ReadScalar<int32_t>();
    if (header == -1 || header == 0) return {};
    if (header < 0) {
        const auto byteCount = static_cast<size_t>(~header);
        (void)ReadScalar<int32_t>();  // the UTF-16 length: a reader of UTF-8 has no use for it
        if (byteCount > Remaining())
            Fail("string of " + std::to_string(byteCount) + " bytes exceeds the " + std::to_string(Remaining()) +
                 " bytes left");
        std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), byteCount);
        offset_ += byteCount;
        return text;
    }
    const auto unitCount = static_cast<size_t>(header);
    if (unitCount > Remaining() / 2)
        Fail("string of " + std::to_string(unitCount) + " UTF-16 units exceeds the " + std::to_string(Remaining()) +
             " bytes left");
    std::string text;
    text.reserve(unitCount);
    for (size_t i = 0; i < unitCount; ++i) {
        uint32_t unit = ReadScalar<uint16_t>();
        if (IsHighSurrogate(unit) && i + 1 < unitCount) {
            const uint32_t next = static_cast<uint32_t>(bytes_[offset_]) | (static_cast<uint32_t>(bytes_[offset_ + 1]) << 8);
            if (IsLowSurrogate(next)) {
                offset_ += 2;
                ++i;
                unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
            }
        }
        AppendUtf8(text, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? 0xFFFD : unit);
    }
    return text;
}

std::optional<size_t> SaveReader::ReadCount(size_t minElementBytes) {
    const auto count = ReadScalar<int32_t>();
    if (count == -1) return std::nullopt;
    if (count < 0) Fail("negative collection count " + std::to_string(count));
    const auto elements = static_cast<size_t>(count);
    if (minElementBytes > 0 && elements > Remaining() / minElementBytes)
        Fail("collection count " + std::to_string(count) + " exceeds the " + std::to_string(Remaining()) +
             " bytes left");
    return elements;
}

std::optional<uint8_t> SaveReader::ReadRecordHeader(std::string_view className, size_t memberCount) {
    const auto header = ReadScalar<uint8_t>();
    if (header == SaveWriter::kNone) return std::nullopt;
    if (header > memberCount)
        Fail(std::string(className) + " has " + std::to_string(memberCount) + " members, the record announces " +
             std::to_string(header));
    return header;
}

std::optional<uint16_t> SaveReader::ReadUnionHeader() {
    const auto header = ReadScalar<uint8_t>();
    if (header < SaveWriter::kWideTag) return header;
    if (header > SaveWriter::kWideTag) return std::nullopt;
    return ReadScalar<uint16_t>();
}

SaveReader::Nesting::Nesting(SaveReader& reader) : reader_(reader) {
    if (reader_.depth_ >= kMaxDepth) reader_.Fail("records nested deeper than " + std::to_string(kMaxDepth));
    ++reader_.depth_;
}

const SaveTagTable& SaveReader::Tags() const {
    if (!tags_) throw std::logic_error("entities are read with a save tag table");
    return *tags_;
}

void SaveReader::Fail(const std::string& what) const {
    throw SaveFormatError(what + " (at byte " + std::to_string(offset_) + ")");
}

}  // namespace framework
