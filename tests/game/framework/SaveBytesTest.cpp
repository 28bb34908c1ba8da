/*
 * Pins down the save format byte by byte, writing values with SaveWriter and reading them with
 * SaveReader. Tune and Album stand in for saved classes: their SaveLayout lists the members, and
 * WriteSaveValue and ReadSaveValue follow that list. The Write and Read helpers drive single
 * values, lists, strings, maps and whole records, with the expected bytes spelled out in hex. The
 * later tests feed in short, contradictory or truncated data and expect a SaveFormatError.
 */
#include "game/framework/OrderedMap.h"
#include "game/framework/SaveSchema.h"

#include "tests/game/framework/HexBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace framework {

struct Tune {
    int32_t bars = 0;
    std::string title;
};

// The order of members is the order of the bytes, so moving an entry changes the format. The name
// appears in error messages.
template <> struct SaveLayout<Tune> {
    static constexpr std::string_view name = "Tune";
    static constexpr auto members = std::tuple{&Tune::bars, &Tune::title};
};

enum class Mood : int32_t { Calm = 1, Loud = 7 };

// Optional members can be absent, which is saved differently from present but empty.
struct Album {
    int64_t id = 0;
    Mood mood = Mood::Calm;
    std::optional<Tune> single;
    std::optional<std::vector<std::optional<Tune>>> tunes;
    std::optional<OrderedMap<int32_t, bool>> flags;
    std::optional<OrderedMap<int64_t, std::string>> notes;
    double length = 0;
};

template <> struct SaveLayout<Album> {
    static constexpr std::string_view name = "Album";
    static constexpr auto members = std::tuple{&Album::id,    &Album::mood,  &Album::single, &Album::tunes,
                                               &Album::flags, &Album::notes, &Album::length};
};

namespace {
using test::Hex;
using test::ToHex;

template <class T> std::vector<uint8_t> Write(const T& value) {
    SaveWriter writer;
    WriteSaveValue(writer, value);
    return writer.Take();
}

// Reads one value and expects it to use up all the bytes, so a reader that stops early is noticed
// even when the value looks right.
template <class T> T Read(const std::vector<uint8_t>& bytes) {
    SaveReader reader(bytes);
    T value{};
    ReadSaveValue(reader, value);
    EXPECT_EQ(reader.Remaining(), 0u) << "bytes left after reading";
    return value;
}

// Flattens a map into a list of pairs, so that a comparison covers the order of the entries as
// well as their content.
template <class K, class V> std::vector<std::pair<K, V>> Entries(const OrderedMap<K, V>& map) {
    std::vector<std::pair<K, V>> entries;
    for (const auto& [key, value] : map)
        entries.emplace_back(key, value);
    return entries;
}

// Returns the message of a SaveFormatError, or a fixed text if nothing was thrown. Other exception
// types pass through and fail the test.
std::string ReadFailure(auto read) {
    try {
        read();
    } catch (const SaveFormatError& e) {
        return e.what();
    }
    return "(no failure)";
}

TEST(SaveBytes, ScalarsAreLittleEndianAtNaturalWidth) {
    EXPECT_EQ(ToHex(Write(int32_t{-2})), "FE FF FF FF");
    EXPECT_EQ(ToHex(Write(int64_t{0x0102030405060708})), "08 07 06 05 04 03 02 01");
    EXPECT_EQ(ToHex(Write(true)), "01");
    EXPECT_EQ(ToHex(Write(false)), "00");
    // 1.0f has the bits 3F800000 and -2.5 the bits C004000000000000, written lowest byte first.
    EXPECT_EQ(ToHex(Write(1.0f)), "00 00 80 3F");
    EXPECT_EQ(ToHex(Write(-2.5)), "00 00 00 00 00 00 04 C0");
    EXPECT_EQ(ToHex(Write(Mood::Loud)), "07 00 00 00");
    EXPECT_EQ(Read<int64_t>(Hex("08 07 06 05 04 03 02 01")), 0x0102030405060708);
    EXPECT_EQ(Read<double>(Hex("00 00 00 00 00 00 04 C0")), -2.5);
    EXPECT_EQ(Read<Mood>(Hex("07 00 00 00")), Mood::Loud);
}

TEST(SaveBytes, ListsOfNumbersHoldTheirElementsInOrder) {
    using Ints = std::optional<std::vector<int32_t>>;
    using Doubles = std::optional<std::vector<double>>;
    struct Case {
        Ints ints;
        const char* bytes;
    };
    // A list starts with a 32-bit count, where -1 (FF FF FF FF) stands for no list at all.
    const Case cases[] = {
        {std::nullopt, "FF FF FF FF"},
        {std::vector<int32_t>{}, "00 00 00 00"},
        {std::vector<int32_t>{1, -2, 0x01020304}, "03 00 00 00 01 00 00 00 FE FF FF FF 04 03 02 01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(Write(c.ints)), c.bytes);
        EXPECT_EQ(Read<Ints>(Hex(c.bytes)), c.ints) << c.bytes;
    }
    const Doubles doubles = std::vector<double>{-2.5, 1.0};
    EXPECT_EQ(ToHex(Write(doubles)), "02 00 00 00 00 00 00 00 00 00 04 C0 00 00 00 00 00 00 F0 3F");
    EXPECT_EQ(Read<Doubles>(Write(doubles)), doubles);
    // Two elements need 8 bytes, but only 7 follow the count.
    EXPECT_NE(ReadFailure([] { (void)Read<Ints>(Hex("02 00 00 00 01 00 00 00 FE FF FF")); }), "(no failure)");
}

TEST(SaveBytes, StringsAreWrittenAsUtf8WithTheirUtf16Length) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    // The first number is the bitwise complement of the UTF-8 byte count, the second the UTF-16
    // length. The last case has 6 bytes, so ~6 = -7 (F9 FF FF FF), and 1 + 2 + 1 = 4 units. An
    // empty string is a single 0, since ~0 would be -1, the mark for no string.
    const Case cases[] = {
        {"", "00 00 00 00"},
        {"abc", "FC FF FF FF 03 00 00 00 61 62 63"},
        {"\xC3\xA9", "FD FF FF FF 01 00 00 00 C3 A9"},               // two bytes, one unit
        {"\xE9\x9F\xB3", "FC FF FF FF 01 00 00 00 E9 9F B3"},        // three bytes, one unit
        {"\xF0\x9F\x98\x80", "FB FF FF FF 02 00 00 00 F0 9F 98 80"}, // above U+FFFF: two units
        {"a\xF0\x9F\x8E\xB5z", "F9 FF FF FF 04 00 00 00 61 F0 9F 8E B5 7A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(Write(std::string(c.text))), c.bytes) << c.text;
        EXPECT_EQ(Read<std::string>(Hex(c.bytes)), c.text) << c.bytes;
    }
}

TEST(SaveBytes, StringsInTheUtf16FormReadTheSame) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    // A first number of 0 or more counts UTF-16 units of two bytes each, low byte first. 3D D8 00
    // DE is the surrogate pair D83D DE00, read as one character of four UTF-8 bytes.
    const Case cases[] = {
        {"FF FF FF FF", ""}, // no string
        {"03 00 00 00 61 00 62 00 63 00", "abc"},
        {"01 00 00 00 E9 00", "\xC3\xA9"},
        {"02 00 00 00 3D D8 00 DE", "\xF0\x9F\x98\x80"},
        {"02 00 00 00 3D D8 41 00", "\xEF\xBF\xBD"
                                    "A"}, // a lone surrogate becomes U+FFFD
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read<std::string>(Hex(c.bytes)), c.text) << c.bytes;
}

TEST(SaveBytes, UnionHeadersCarryTheTag) {
    struct Case {
        uint16_t tag;
        const char* bytes;
    };
    // Tags below 250 take one byte. From 250 on, FA announces a 16-bit tag, low byte first: 2001
    // is 07D1, so FA D1 07. 250 itself needs the long form because its byte is the marker.
    const Case cases[] = {{1, "01"}, {249, "F9"}, {250, "FA FA 00"}, {2001, "FA D1 07"}, {10001, "FA 11 27"}};
    for (const auto& c : cases) {
        SaveWriter writer;
        writer.WriteUnionHeader(c.tag);
        EXPECT_EQ(ToHex(writer.Bytes()), c.bytes);
        const auto bytes = Hex(c.bytes);
        SaveReader reader(bytes);
        EXPECT_EQ(reader.ReadUnionHeader(), c.tag) << c.bytes;
    }
    // The bytes above FA are not tags and read as no value.
    for (const char* none : {"FF", "FB", "FC", "FD", "FE"}) {
        const auto bytes = Hex(none);
        SaveReader reader(bytes);
        EXPECT_EQ(reader.ReadUnionHeader(), std::nullopt) << none;
    }
}

Album SampleAlbum() {
    Album album;
    album.id = 42;
    album.mood = Mood::Loud;
    album.single = Tune{3, "hi"};
    album.tunes = std::vector<std::optional<Tune>>{Tune{1, ""}, std::nullopt};
    album.flags.emplace();
    // Key 3 goes in before -1, so an implementation that sorted its keys would produce other
    // bytes.
    album.flags->Insert(3, true);
    album.flags->Insert(-1, false);
    // Creates an empty map, so that notes is present and gets the count 0 instead of -1.
    album.notes.emplace();
    album.length = 0.5;
    return album;
}

// The pieces join without a space between them; Hex pairs up digits and skips the rest, so the
// bytes come out right.
const char* const kSampleAlbumBytes =
    "07"                                                          // Album: 7 members
    "2A 00 00 00 00 00 00 00"                                     // id
    "07 00 00 00"                                                 // mood
    "02 03 00 00 00 FD FF FF FF 02 00 00 00 68 69"                // single: a Tune in place
    "02 00 00 00 02 01 00 00 00 00 00 00 00 FF"                   // tunes: 2, a Tune {1, ""}, no tune
    "02 00 00 00 03 00 00 00 01 00 00 00 FF FF FF FF 00 00 00 00" // flags: raw 8-byte entries, in order
    "00 00 00 00"                                                 // notes: empty, not absent
    "00 00 00 00 00 00 E0 3F";                                    // length

TEST(SaveBytes, RecordsWriteTheirMembersInListOrder) {
    std::optional<Album> album = SampleAlbum();
    // The expected text goes through Hex and back to get the same spacing as ToHex gives.
    EXPECT_EQ(ToHex(Write(album)), ToHex(Hex(kSampleAlbumBytes)));

    const auto back = Read<std::optional<Album>>(Hex(kSampleAlbumBytes));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, 42);
    EXPECT_EQ(back->mood, Mood::Loud);
    ASSERT_TRUE(back->single.has_value());
    EXPECT_EQ(back->single->title, "hi");
    ASSERT_TRUE(back->tunes.has_value());
    ASSERT_EQ(back->tunes->size(), 2u);
    EXPECT_EQ((*back->tunes)[0]->bars, 1);
    EXPECT_FALSE((*back->tunes)[1].has_value());
    ASSERT_TRUE(back->flags.has_value());
    // The entries come back in the order they were saved, not by key.
    EXPECT_EQ(Entries(*back->flags), (std::vector<std::pair<int32_t, bool>>{{3, true}, {-1, false}}));
    ASSERT_TRUE(back->notes.has_value());
    EXPECT_TRUE(back->notes->Empty());
    EXPECT_EQ(back->length, 0.5);
}

TEST(SaveBytes, AbsentAndEmptyCollectionsStayDistinct) {
    using List = std::optional<std::vector<std::optional<Tune>>>;
    EXPECT_EQ(ToHex(Write(List{})), "FF FF FF FF");
    // std::in_place builds a list that is present and empty, whereas the braces above build an
    // absent one.
    EXPECT_EQ(ToHex(Write(List{std::in_place})), "00 00 00 00");
    EXPECT_FALSE(Read<List>(Hex("FF FF FF FF")).has_value());
    const List empty = Read<List>(Hex("00 00 00 00"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(SaveBytes, RawMapPaddingIsIgnoredOnRead) {
    using Flags = std::optional<OrderedMap<int32_t, bool>>;
    // An entry takes 8 bytes: the 4-byte key 5, the flag 01 and three bytes of padding, here
    // filled with AB CD EF to show that they have no effect.
    const Flags flags = Read<Flags>(Hex("01 00 00 00 05 00 00 00 01 AB CD EF"));
    ASSERT_TRUE(flags.has_value());
    EXPECT_EQ(Entries(*flags), (std::vector<std::pair<int32_t, bool>>{{5, true}}));
}

TEST(SaveBytes, FewerMembersReadWithTheRestEmpty) {
    // The leading 01 announces one member, so only bars is read and title stays empty.
    const auto tune = Read<std::optional<Tune>>(Hex("01 09 00 00 00"));
    ASSERT_TRUE(tune.has_value());
    EXPECT_EQ(tune->bars, 9);
    EXPECT_EQ(tune->title, "");

    // Members left out are emptied, not left as they were.
    const auto bytes = Hex("00");
    SaveReader reader(bytes);
    std::optional<Tune> reused = Tune{5, "old"};
    ReadSaveValue(reader, reused);
    ASSERT_TRUE(reused.has_value());
    EXPECT_EQ(reused->bars, 0);
    EXPECT_EQ(reused->title, "");

    EXPECT_FALSE(Read<std::optional<Tune>>(Hex("FF")).has_value());
}

TEST(SaveBytes, MalformedInputFailsWithAClearError) {
    using List = std::optional<std::vector<std::optional<Tune>>>;
    using Flags = std::optional<OrderedMap<int32_t, bool>>;
    using Notes = std::optional<OrderedMap<int64_t, std::string>>;
    struct Case {
        const char* what;
        std::function<void(const std::vector<uint8_t>&)> read;
        const char* bytes;
        const char* message;
    };
    // The argument serves only to name the type to read; its value is not used.
    const auto as = [](auto type) {
        return [](const std::vector<uint8_t>& bytes) { (void)Read<decltype(type)>(bytes); };
    };
    // Ten flags, too many to compare one by one, the last with the first one's key.
    std::string tenFlags = "0A 00 00 00";
    // Each round adds one 8-byte entry: the key in four bytes, the flag 01 and three bytes of
    // padding.
    for (const char* key : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "00"})
        tenFlags += std::string(" ") + key + " 00 00 00 01 00 00 00";
    // Counts and lengths are held against the bytes left. Two raw flags need 16 bytes where 8
    // remain; F6 FF FF FF is -10, so the string claims ~-10 = 9 bytes where 1 remains; 00 00 00 80
    // is the lowest 32-bit number, whose complement is 2147483647. A count of -2 is refused
    // because -1 is the only negative count with a meaning.
    const Case cases[] = {
        {"more members than the class", as(std::optional<Tune>{}), "03 00 00 00 00 00 00 00 00 00",
         "Tune has 2 members, the record announces 3"},
        {"count beyond the bytes left", as(List{}), "E8 03 00 00 FF FF", "collection count 1000 exceeds the 2 bytes"},
        {"negative count", as(List{}), "FE FF FF FF", "negative collection count -2"},
        {"raw entries beyond the bytes left", as(Flags{}), "02 00 00 00 01 00 00 00 01 00 00 00",
         "collection count 2 exceeds the 8 bytes"},
        {"string longer than the bytes left", as(std::string{}), "F6 FF FF FF 09 00 00 00 61",
         "string of 9 bytes exceeds the 1 bytes left"},
        {"huge UTF-8 length", as(std::string{}), "00 00 00 80 00 00 00 00", "string of 2147483647 bytes"},
        {"UTF-16 string beyond the bytes left", as(std::string{}), "05 00 00 00 61 00",
         "string of 5 UTF-16 units exceeds"},
        {"duplicate map key", as(Notes{}),
         "02 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00",
         "duplicate key in a saved map"},
        {"duplicate key among many", as(Flags{}), tenFlags.c_str(), "duplicate key in a saved map"},
        {"input ends inside a scalar", as(int64_t{}), "01 02 03", "save data ends inside a 64-bit integer"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(ReadFailure([&] { c.read(Hex(c.bytes)); }), testing::HasSubstr(c.message)) << c.what;
}

TEST(SaveBytes, EveryTruncationOfAValidRecordFails) {
    const auto full = Hex(kSampleAlbumBytes);
    // Runs from no bytes at all to one byte short. The header still announces 7 members, so a cut
    // between two members is an error too and does not pass for an older, shorter record.
    for (size_t length = 0; length < full.size(); ++length) {
        const std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW((void)Read<std::optional<Album>>(cut), SaveFormatError) << "length " << length;
    }
}

TEST(SaveBytes, NestingDeeperThanTheLimitFails) {
    const auto bytes = Hex("00");
    SaveReader reader(bytes);
    // Each call keeps its level open while it calls itself, so nest(n) holds n levels at once. The
    // bytes play no part in this.
    std::function<void(int)> nest = [&](int depth) {
        const SaveReader::Nesting level(reader);
        if (depth > 1) nest(depth - 1);
    };
    EXPECT_NO_THROW(nest(SaveReader::kMaxDepth));
    // The level that goes too far throws from its constructor, so its destructor never runs and it
    // must not leave itself counted; the levels outside it are given back as the stack unwinds.
    EXPECT_THAT(ReadFailure([&] { nest(SaveReader::kMaxDepth + 1); }), testing::HasSubstr("nested deeper than"));
    EXPECT_NO_THROW(nest(SaveReader::kMaxDepth)); // the failed attempt left the depth count as it was
}

} // namespace
} // namespace framework
