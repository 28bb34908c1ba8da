/*
 * Decodes length-prefixed strings into UTF-8 and builds the errors for malformed save data. The
 * sign of a string's header picks its encoding, and each length is checked against the bytes left
 * before anything is copied or reserved. The data failures end in Fail, which adds the read
 * position.
 */
#include "game/framework/SaveReader.h"

namespace framework {
namespace {

// The ranges pick the shortest encoding: 0x20AC falls in the third and becomes E2 82 AC.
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

bool IsHighSurrogate(uint32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(uint32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

} // namespace

void SaveReader::ReadString(std::string& out) {
    out.clear();
    const auto header = ReadScalar<int32_t>();
    // Both values leave `out` empty. -1 must stop here, as the branch below would consume four
    // more bytes for a second length.
    if (header == -1 || header == 0) return;
    if (header < 0) {
        // The complement gives the byte count, so -6 means 5 bytes; unlike negation it cannot
        // overflow on the smallest int32_t.
        const auto byteCount = static_cast<size_t>(~header);
        (void)ReadScalar<int32_t>(); // the UTF-16 length: a reader of UTF-8 has no use for it
        if (byteCount > Remaining()) FailBeyondEnd("string of ", byteCount, " bytes");
        // Made at its size and moved in, which costs less than assign().
        out = std::string(reinterpret_cast<const char*>(at_), byteCount);
        at_ += byteCount;
        return;
    }
    const auto unitCount = static_cast<size_t>(header);
    // Halving what is left avoids a multiplication and rounds down: 7 bytes hold 3 units. Passing
    // this also keeps the two-byte peek below inside the data.
    if (unitCount > Remaining() / 2) FailBeyondEnd("string of ", unitCount, " UTF-16 units");
    out.reserve(unitCount);
    for (size_t i = 0; i < unitCount; ++i) {
        uint32_t unit = ReadScalar<uint16_t>();
        if (IsHighSurrogate(unit) && i + 1 < unitCount) {
            // Looks at the next unit without moving `at_`; unless it completes the pair, the next
            // round reads it as a unit of its own.
            const uint32_t next = static_cast<uint32_t>(at_[0]) | (static_cast<uint32_t>(at_[1]) << 8);
            if (IsLowSurrogate(next)) {
                at_ += 2;
                ++i;
                // For example D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
            }
        }
        // A joined pair is at least 0x10000 and passes through; a surrogate left alone has no
        // valid UTF-8 form and becomes U+FFFD.
        AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? 0xFFFD : unit);
    }
}

// The failure paths stay out of line and cold, so the readers on the hot path keep small frames.
[[gnu::cold, gnu::noinline]] void SaveReader::Fail(const std::string& what) const {
    throw SaveFormatError(what + " (at byte " + std::to_string(at_ - begin_) + ")");
}

[[gnu::cold, gnu::noinline]] void SaveReader::FailTooDeep() const {
    Fail("records nested deeper than " + std::to_string(kMaxDepth));
}

[[gnu::cold, gnu::noinline]] void SaveReader::FailNoTags() {
    // A caller's mistake rather than bad data, hence no byte position and a type that DecodeSave's
    // handler does not catch.
    throw std::logic_error("entities are read with a save tag table");
}

[[gnu::cold, gnu::noinline]] void SaveReader::FailAtEnd(const char* what) const {
    Fail(std::string("save data ends inside a ") + what);
}

[[gnu::cold, gnu::noinline]] void SaveReader::FailNegativeCount(int32_t count) const {
    Fail("negative collection count " + std::to_string(count));
}

[[gnu::cold, gnu::noinline]] void SaveReader::FailMemberCount(std::string_view className, size_t memberCount,
                                                              uint8_t header) const {
    Fail(std::string(className) + " has " + std::to_string(memberCount) + " members, the record announces " +
         std::to_string(header));
}

[[gnu::cold, gnu::noinline]] void SaveReader::FailBeyondEnd(const char* what, uint64_t count, const char* unit) const {
    Fail(what + std::to_string(count) + unit + " exceeds the " + std::to_string(Remaining()) + " bytes left");
}

} // namespace framework
