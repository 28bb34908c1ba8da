/*
 * Checks the binary encoding of config data from both sides, mostly against bytes written out as
 * hex. ConfigByteReader turns bytes into values and moves its position on; ConfigByteWriter must
 * give back the shortest form. The later tests build on the scalar ones: strings and collections
 * start with a compact size, and lists, maps and records are read value by value. Bad input must
 * end in an exception, and for a single failed read the position must not move.
 */
#include "game/config/ConfigByteReader.h"
#include "game/config/ConfigByteWriter.h"
#include "game/config/ConfigError.h"
#include "game/config/ConfigRecord.h"
#include "game/config/SharedRecords.h"

#include "tests/game/config/ConfigTestBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace config {
namespace {

using testing::Hex;

// Values and their bytes both ways: the reader reads the bytes as the value, the writer writes the value
// as exactly these bytes (the shortest form).
TEST(ConfigEncoding, IntsReadAndWriteInTheirShortestForm) {
    // The leading one bits of the first byte say how many bytes follow, and its remaining bits are
    // the value's highest. 300 is 0x12C: 81 is the two-byte mark 80 plus the high part 01, then
    // comes 2C. Each boundary has a case on both sides or just past it: 127 and 128, 16383 and
    // 16384, then 1 << 21 and 1 << 28. Negative numbers have their top bit set and so take the
    // full five bytes.
    struct Case {
        std::int32_t value;
        const char* bytes;
    };
    const Case cases[] = {
        {5, "05"},
        {127, "7F"},
        {128, "80 80"},
        {300, "81 2C"},
        {16383, "BF FF"},
        {16384, "C0 40 00"},
        {1000000, "CF 42 40"},
        {1 << 21, "E0 20 00 00"},
        {1 << 28, "F0 10 00 00 00"},
        {-1, "F0 FF FF FF FF"},
        {-2, "F0 FF FF FF FE"},
        {std::numeric_limits<std::int32_t>::min(), "F0 80 00 00 00"},
    };
    for (const auto& c : cases) {
        const auto bytes = Hex(c.bytes);
        ConfigByteReader reader(bytes);
        EXPECT_EQ(reader.ReadInt(), c.value) << c.bytes;
        // Nothing left over shows that the header announced the right length, which the value
        // alone would not.
        EXPECT_EQ(reader.Remaining(), 0u) << c.bytes;
        ConfigByteWriter writer;
        writer.WriteInt(c.value);
        EXPECT_EQ(writer.Bytes(), bytes) << c.value;
    }
}

TEST(ConfigEncoding, LongsReadAndWriteInTheirShortestForm) {
    struct Case {
        std::int64_t value;
        const char* bytes;
        // False for bytes that are readable but longer than needed, such as 1 in five bytes; those
        // are only read, as the writer would never produce them.
        bool shortest = true;
    };
    // Up to four bytes the form is that of an int. In the five-byte form the header's low three
    // bits count as well, giving 35 bits: F1 00 00 00 00 is 1 << 32, and F7 with four FF is the
    // largest. One more, 1 << 35, moves on to F8 and five bytes. From 1 << 56 on, and for
    // negatives, FF is followed by all eight bytes.
    const Case cases[] = {
        {0, "00"},
        {127, "7F"},
        {300, "81 2C"},
        {1, "F0 00 00 00 01", false},
        {4294967296, "F8 01 00 00 00 00", false},
        {4294967296, "F1 00 00 00 00"},
        {(std::int64_t{1} << 35) - 1, "F7 FF FF FF FF"},
        {std::int64_t{1} << 35, "F8 08 00 00 00 00"},
        {std::int64_t{1} << 49, "FE 02 00 00 00 00 00 00"},
        {(std::int64_t{1} << 56) - 1, "FE FF FF FF FF FF FF FF"},
        {std::int64_t{1} << 56, "FF 01 00 00 00 00 00 00 00"},
        {-1, "FF FF FF FF FF FF FF FF FF"},
    };
    for (const auto& c : cases) {
        const auto bytes = Hex(c.bytes);
        ConfigByteReader reader(bytes);
        EXPECT_EQ(reader.ReadLong(), c.value) << c.bytes;
        EXPECT_EQ(reader.Remaining(), 0u) << c.bytes;
        if (!c.shortest) continue;
        ConfigByteWriter writer;
        writer.WriteLong(c.value);
        EXPECT_EQ(writer.Bytes(), bytes) << c.value;
    }
}

// For an int, a header from F0 up means that four bytes follow and hold the whole value, so F5 and
// FF both give 0x100. This is where ints and longs part: a long would take the low bits of F5 as
// part of the number.
TEST(ConfigEncoding, FiveByteIntIgnoresTheLowBitsOfItsHeader) {
    for (const char* bytes : {"F5 00 00 01 00", "FF 00 00 01 00"}) {
        const auto data = Hex(bytes);
        ConfigByteReader reader(data);
        EXPECT_EQ(reader.ReadInt(), 256) << bytes;
    }
    const auto one = Hex("F0 00 00 00 01");
    ConfigByteReader reader(one);
    EXPECT_EQ(reader.ReadInt(), 1);
}

TEST(ConfigEncoding, ScalarsAndStrings) {
    // In order: three bools, a float and a double with their lowest byte first, "abc" behind its
    // size 3, a string of size 0, and one whose size is the int -1.
    const auto bytes = Hex("01 00 07 00 00 80 3F 00 00 00 00 00 00 F0 3F 03 61 62 63 00 F0 FF FF FF FF");
    ConfigByteReader reader(bytes);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_TRUE(reader.ReadBool()) << "any byte other than 0 is true";
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), 1.0);
    EXPECT_EQ(reader.ReadString(), "abc");
    EXPECT_EQ(reader.ReadString(), "") << "size 0";
    EXPECT_EQ(reader.ReadString(), "") << "a negative size is the empty string too";
    EXPECT_EQ(reader.Remaining(), 0u);

    ConfigByteWriter writer;
    writer.WriteBool(true);
    writer.WriteFloat(1.0f);
    writer.WriteDouble(1.0);
    writer.WriteString("abc");
    writer.WriteString("");
    // Shorter than the input above because the writer has one form for each value: true is 01,
    // never 07, and an empty string is size 0, never a negative size.
    EXPECT_EQ(writer.Bytes(), Hex("01 00 00 80 3F 00 00 00 00 00 00 F0 3F 03 61 62 63 00"));
}

// A value made of several parts fails as a whole. The string case reads its size 4 before finding
// only three bytes, yet the position goes back to before the size, not to the start of the text.
TEST(ConfigEncoding, ShortReadsFailAndLeaveThePositionWhereItWas) {
    struct Case {
        const char* name;
        const char* bytes;
        // The lambdas below capture nothing, so they convert to a plain function pointer.
        void (*read)(ConfigByteReader&);
    };
    const Case cases[] = {
        {"empty int", "", [](ConfigByteReader& r) { (void)r.ReadInt(); }},
        {"int cut after its header", "81", [](ConfigByteReader& r) { (void)r.ReadInt(); }},
        {"5-byte int cut short", "F0 00 00 01", [](ConfigByteReader& r) { (void)r.ReadInt(); }},
        {"9-byte long cut short", "FF 00 00 00 00 00 00 00", [](ConfigByteReader& r) { (void)r.ReadLong(); }},
        {"float of 3 bytes", "00 00 80", [](ConfigByteReader& r) { (void)r.ReadFloat(); }},
        {"double of 7 bytes", "00 00 00 00 00 00 F0", [](ConfigByteReader& r) { (void)r.ReadDouble(); }},
        {"bool at the end", "", [](ConfigByteReader& r) { (void)r.ReadBool(); }},
        {"string longer than the file", "04 61 62 63", [](ConfigByteReader& r) { (void)r.ReadString(); }},
        {"vector of two floats", "00 00 80 3F 00 00 80 3F", [](ConfigByteReader& r) { (void)r.ReadVector3(); }},
        {"negative list size", "F0 FF FF FF FF", [](ConfigByteReader& r) { (void)r.ReadCollectionSize(); }},
    };
    for (const auto& c : cases) {
        const auto bytes = Hex(c.bytes);
        ConfigByteReader reader(bytes);
        EXPECT_THROW(c.read(reader), ConfigFormatError) << c.name;
        EXPECT_EQ(reader.Position(), 0u) << c.name;
    }
}

// The size byte 7F says 127, but three bytes follow and an element takes at least one, so 3 is
// returned.
TEST(ConfigEncoding, CollectionSizeIsLoweredToTheBytesLeft) {
    const auto bytes = Hex("7F 01 02 03");
    ConfigByteReader reader(bytes);
    EXPECT_EQ(reader.ReadCollectionSize(), 3u);

    // A list of ints whose size says 127 holds what the three bytes left hold.
    ConfigByteReader listReader(bytes);
    ConfigList<std::int32_t> list;
    ReadValue(listReader, list);
    EXPECT_EQ(list, (ConfigList<std::int32_t>{1, 2, 3}));

    // Lowering only limits the reservation: the elements must still find their bytes.
    const auto floats = Hex("05 00 00 80 3F 00");
    ConfigByteReader floatReader(floats);
    ConfigList<float> floatList;
    EXPECT_THROW(ReadValue(floatReader, floatList), ConfigFormatError);
}

// A list is its count and then its elements; a map is its count and then key and value in turn, so
// 01 01 02 is one entry from 1 to 2.
TEST(ConfigEncoding, ListsAndMaps) {
    const auto listBytes = Hex("02 01 81 2C");
    ConfigByteReader listReader(listBytes);
    ConfigList<std::int32_t> list;
    ReadValue(listReader, list);
    EXPECT_EQ(list, (ConfigList<std::int32_t>{1, 300}));

    const auto mapBytes = Hex("01 01 02");
    ConfigByteReader mapReader(mapBytes);
    ConfigMap<std::int32_t, std::int32_t> map;
    ReadValue(mapReader, map);
    ASSERT_NE(map.Find(1), nullptr);
    EXPECT_EQ(*map.Find(1), 2);

    ConfigByteWriter writer;
    WriteValue(writer, list);
    WriteValue(writer, map);
    // The two values stand back to back without a separator: each count tells the reader where its
    // collection ends.
    EXPECT_EQ(writer.Bytes(), Hex("02 01 81 2C 01 01 02"));

    // Two entries with the same key, 1 to 2 and 1 to 3: the second is an error and does not
    // replace the first quietly.
    const auto twice = Hex("02 01 02 01 03");
    ConfigByteReader twiceReader(twice);
    EXPECT_THROW(ReadValue(twiceReader, map), ConfigDuplicateKeyError);
}

TEST(ConfigEncoding, StringsMustBeUtf8) {
    struct Case {
        const char* name;
        const char* text; // the string's bytes, after its size
        bool valid;
    };
    // The overlong forms all spell U+002F in more bytes than it needs; ED A0 80 would be U+D800
    // and F4 90 80 80 U+110000, just past the largest code point. Texts longer than eight bytes
    // check that what follows the first eight is looked at too.
    const Case cases[] = {
        {"ASCII past a word of eight", "61 62 63 64 65 66 67 68 69 6A", true},
        {"two-byte form", "C3 A9", true},
        {"CJK after eight ASCII bytes", "61 62 63 64 65 66 67 68 E5 8D 87", true},
        {"four-byte form", "F0 9F 8E B5", true},
        {"largest code point", "F4 8F BF BF", true},
        {"stray continuation byte", "61 80", false},
        {"overlong two-byte form", "C0 AF", false},
        {"overlong three-byte form", "E0 80 AF", false},
        {"overlong four-byte form", "F0 80 80 AF", false},
        {"surrogate", "ED A0 80", false},
        {"above U+10FFFF", "F4 90 80 80", false},
        {"no such lead byte", "F8 88 80 80 80", false},
        {"sequence cut by the string's end", "61 E5 8D", false},
        {"sequence broken by ASCII", "E5 41 87", false},
    };
    for (const auto& c : cases) {
        const auto text = Hex(c.text);
        ConfigByteWriter writer;
        // Size and text are put together by hand, so that text which is not valid UTF-8 can follow
        // a correct size.
        writer.WriteSize(text.size());
        auto bytes = writer.TakeBytes();
        bytes.insert(bytes.end(), text.begin(), text.end());
        // With a byte behind it, a string cut in mid-sequence is refused for its content and not
        // because the data ran out. For valid text, this one byte must be all that remains.
        bytes.push_back(0x01); // what follows the string
        ConfigByteReader reader(bytes);
        if (c.valid) {
            EXPECT_EQ(reader.ReadString(), std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))
                << c.name;
            EXPECT_EQ(reader.Remaining(), 1u) << c.name;
        } else {
            EXPECT_THROW((void)reader.ReadString(), ConfigFormatError) << c.name;
            // The whole string was there, but a rejected text still leaves the position before its
            // size.
            EXPECT_EQ(reader.Position(), 0u) << c.name;
        }
    }
}

TEST(ConfigEncoding, TextsAreKeptInTheArenaOfTheirTable) {
    const auto bytes = Hex("03 61 62 63 00");
    ConfigByteReader reader(bytes);
    // The refused call must not consume anything: the same reader returns "abc" once it has an
    // arena.
    EXPECT_THROW((void)reader.ReadText(), std::logic_error) << "no arena to keep the text in";
    ConfigArena arena;
    reader.UseArena(arena);
    const ConfigString text = reader.ReadText();
    EXPECT_EQ(text, "abc");
    // Byte 0 is the size, so the text starts at byte 1 of the input.
    EXPECT_NE(text.data(), reinterpret_cast<const char*>(bytes.data() + 1)) << "a copy, not the file's bytes";
    EXPECT_TRUE(reader.ReadText().empty());

    // Texts stay where they are when the arena is moved, and more than a block's worth can be kept.
    ConfigArena moved = std::move(arena);
    // About 30,000 characters in all. The first text and those kept early are compared after the
    // last was added, so growing the arena must not move what it already holds.
    std::vector<ConfigString> kept;
    for (int i = 0; i < 2000; ++i)
        kept.push_back(moved.Keep("text number " + std::to_string(i)));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(kept[0], "text number 0");
    EXPECT_EQ(kept[1999], "text number 1999");
}

TEST(ConfigEncoding, ReservationsAreBoundedByWhatTheBytesLeftCanHold) {
    // The fewest bytes a value takes: one for a compact integer or a size, the width of a fixed one, the
    // sum of its fields for a record (DocReward: Id, Type, Image, Count, Param).
    EXPECT_EQ(kMinEncodedBytes<std::int32_t>, 1u);
    EXPECT_EQ(kMinEncodedBytes<double>, 8u);
    EXPECT_EQ(kMinEncodedBytes<Vector3>, 12u);
    EXPECT_EQ(kMinEncodedBytes<DocReward>, 5u);
    // One byte for the compact int and four for the float.
    EXPECT_EQ((kMinEncodedBytes<std::pair<std::int32_t, float>>), 5u);

    // A list that announces more rewards than the bytes could hold reserves only what they could hold.
    const auto bytes = Hex("F0 7F FF FF FF 00 00 00 00 00 00 00 00 00 00 00");
    ConfigByteReader reader(bytes);
    (void)reader.ReadInt();
    // Reading the announced size used up five bytes and leaves eleven; at five bytes or more for
    // each reward, that is room for two.
    EXPECT_EQ(ReserveFor<DocReward>(reader, 0x7FFFFFFF), 2u);
    // Eleven bytes could hold eleven ints, so the announced 3 is the smaller number and stands.
    EXPECT_EQ(ReserveFor<std::int32_t>(reader, 3), 3u);
}

// Duplicates are tried right after the first entry, around the eighth and far into the map, so
// that both ways of looking up a key are covered.
TEST(ConfigEncoding, MapKeysAreCheckedInLinearTime) {
    // Past a handful of entries the keys go into an index: a duplicate is still found wherever it is.
    for (const std::int32_t duplicateAt : {1, 8, 9, 5000}) {
        ConfigByteWriter writer;
        constexpr std::int32_t count = 20000;
        writer.WriteSize(count);
        for (std::int32_t i = 0; i < count; ++i) {
            // Entry 0 already has key 0, so giving it to one later entry makes exactly one
            // duplicate.
            writer.WriteInt(i == duplicateAt ? 0 : i);
            writer.WriteInt(i);
        }
        ConfigByteReader reader(writer.Bytes());
        ConfigMap<std::int32_t, std::int32_t> map;
        try {
            ReadValue(reader, map);
            // Reached only if the read did not throw; without it a missed duplicate would pass
            // unnoticed.
            ADD_FAILURE() << duplicateAt;
        } catch (const ConfigDuplicateKeyError& error) {
            // The message names the key, which lets someone find the bad entry in the data.
            EXPECT_STREQ(error.what(), "duplicate key 0 in a map field") << duplicateAt;
        }
    }

    // A large map of distinct keys reads whole; with the index it takes no longer than a list of its size.
    ConfigByteWriter writer;
    constexpr std::int32_t count = 200000;
    writer.WriteSize(count);
    for (std::int32_t i = 0; i < count; ++i) {
        writer.WriteInt(i);
        // The values are the negated keys, so a key paired with the wrong value would show; the
        // last key, 199999, must give -199999.
        writer.WriteInt(-i);
    }
    ConfigByteReader reader(writer.Bytes());
    ConfigMap<std::int32_t, std::int32_t> map;
    ReadValue(reader, map);
    EXPECT_EQ(map.Size(), static_cast<std::size_t>(count));
    EXPECT_EQ(*map.Find(count - 1), 1 - count);
}

} // namespace
} // namespace config
