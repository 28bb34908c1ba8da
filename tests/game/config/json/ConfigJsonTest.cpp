/*
 * Checks the path between a table's JSON source and its packed bytes in both directions.
 * FindTableCodec gives the codec for a table name, whose pack and dump are run against generated
 * sources, hand-written bytes and sources that must fail. Below the codecs, FromJson, ToJson and
 * ParseSource are called directly for ranges, key texts, member order and reading time. The
 * failure tests share one shape: the call must throw, and the text of the error is compared.
 */
#include "game/config/json/ConfigJson.h"

#include "game/config/ConfigSchema.h"
#include "game/config/Tables.h"

#include "tests/game/config/json/SampleSources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>
#include <string_view>

namespace config::json {
namespace {

// One source that must not pack. The name only labels a failed check, while the message is the
// whole text the error has to carry.
struct BadSource {
    const char* name;
    const char* source;
    const char* message;
};

/// Every source fails to pack into the table of `fileName`, with its message.
void ExpectPackFailures(std::string_view fileName, std::span<const BadSource> cases) {
    const TableCodec* codec = FindTableCodec(fileName);
    // A fatal check leaves only this helper, so a test calling it would carry on with its next
    // statement.
    ASSERT_NE(codec, nullptr) << fileName;
    for (const BadSource& c : cases) {
        try {
            (void)codec->pack(Json::parse(c.source));
            // Reached only when pack accepted the source. An exception of another type is not
            // caught here and fails the whole test, including one from a source that is not JSON
            // at all.
            ADD_FAILURE() << c.name;
        } catch (const ConfigSourceError& error) {
            // The full text is compared, so rewording an error means changing the cases too.
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
}

TEST(ConfigJson, EveryTableSurvivesSourceToBytesToSource) {
    for (const auto& schema : AllTableSchemas()) {
        // A new SampleSources for each table restarts its numbering, so one table's sample does
        // not depend on the tables before it. A keyed table with integer keys gets the keys -3, 4
        // and 11.
        const Json source = SampleSources{}.Source(schema, 3);
        const TableCodec* codec = FindTableCodec(schema.fileName);
        ASSERT_NE(codec, nullptr) << schema.fileName;
        const auto bytes = codec->pack(source);
        // Compares JSON values rather than text. The indented source is printed only on a failure.
        EXPECT_EQ(codec->dump(bytes), source) << schema.fileName << "\n" << source.dump(2);
    }
}

TEST(ConfigJson, PacksTheBytesTheGameReads) {
    const Json source = Json::parse(R"([{"Id": 0, "Symbol": "K"}, {"Id": 1, "Symbol": "M"}])");
    // The bytes are the row count 2, then for each row its Id, the length of its Symbol and the
    // characters: 0, 1, K and 1, 1, M.
    EXPECT_EQ(FindTableCodec("tbnumberunit")->pack(source), (std::vector<std::uint8_t>{2, 0, 1, 'K', 1, 1, 'M'}));

    const Json feature = Json::parse(R"([{"Id": 3, "ActiveId": 0, "ActiveValue": 1}])");
    // One row, then its three integers in field order, a byte each for values this small.
    EXPECT_EQ(FindTableCodec("tbfeature")->pack(feature), (std::vector<std::uint8_t>{1, 3, 0, 1}));
}

// CostType is given as a name, as a number that has a name, and as 42, which is kept as it is
// rather than refused.
TEST(ConfigJson, EnumerationsByNameOrNumber) {
    const Json source = Json::parse(R"([
        {"Id": 1, "CostTime": 0, "CostType": "Gem", "Cost": 1, "CostReduce": 0},
        {"Id": 2, "CostTime": 0, "CostType": 3, "Cost": 1, "CostReduce": 0},
        {"Id": 3, "CostTime": 0, "CostType": 42, "Cost": 1, "CostReduce": 0}])");
    const auto table = TableFromSource<TbAvailable>(source);
    EXPECT_EQ(table.Get(1).CostType, CurrencyType::Gem);
    EXPECT_EQ(table.Get(2).CostType, CurrencyType::MusicalCoin);
    EXPECT_EQ(static_cast<int>(table.Get(3).CostType), 42);
    // Index 1 is the row with Id 2. Its source said 3, and writing it back gives the name, so a
    // number does not always come back as a number.
    EXPECT_EQ(SourceFromRows<TbAvailable>(table.DataList())[1]["CostType"], "MusicalCoin");
}

// Rows are counted from 0 and the key is added where the row has one: the second row with Id 5 is
// "row 1 (Id 5)", while a row that is an array has no key to show. When two rows are bad the first
// is reported, and a misspelt field is reported as unknown rather than as the missing ActiveValue.
// Failures of the table as a whole name no row.
TEST(ConfigJson, BadSourcesNameTheTableRowKeyAndField) {
    const BadSource cases[] = {
        {"unknown field", R"([{"Id": 1, "ActiveId": 0, "ActiveValue": 1, "Extra": 2}])",
         "tbfeature: row 0 (Id 1), field Extra: not a field of DocFeature"},
        {"missing field", R"([{"Id": 1, "ActiveId": 0}, {"Id": 2, "ActiveValue": 1}])",
         "tbfeature: row 0 (Id 1), field ActiveValue: missing"},
        {"misspelt field", R"([{"Id": 1, "ActiveId": 0, "ActiveVaule": 1}])",
         "tbfeature: row 0 (Id 1), field ActiveVaule: not a field of DocFeature"},
        {"wrong type", R"([{"Id": 1, "ActiveId": 0, "ActiveValue": 1}, {"Id": 5, "ActiveId": "4", "ActiveValue": 1}])",
         "tbfeature: row 1 (Id 5), field ActiveId: expected an integer, got string \"4\""},
        {"fraction for an int", R"([{"Id": 1, "ActiveId": 0.5, "ActiveValue": 1}])",
         "tbfeature: row 0 (Id 1), field ActiveId: expected an integer, got number 0.5"},
        {"int out of range", R"([{"Id": 1, "ActiveId": 2147483648, "ActiveValue": 1}])",
         "tbfeature: row 0 (Id 1), field ActiveId: out of range: 2147483648"},
        {"row not an object", R"([[1, 2, 3]])", "tbfeature: row 0: expected an object, got array [1,2,3]"},
        {"duplicate key", R"([{"Id": 1, "ActiveId": 0, "ActiveValue": 1}, {"Id": 1, "ActiveId": 0, "ActiveValue": 2}])",
         "tbfeature: duplicate key 1 in TbFeature"},
        {"not an array", R"({"Id": 1})", "tbfeature: a keyed table's source is an array of rows"},
    };
    ExpectPackFailures("tbfeature", cases);
}

// The path counts list elements from 0, so the bad name in the second reward is Rewards[1].Type. A
// list of the wrong type is named without an index.
TEST(ConfigJson, NestedFieldsAreNamedByTheirPath) {
    const BadSource cases[] = {
        {"bad enumeration name",
         R"([{"Id": 4, "Name": "", "Rewards": [{"Id": 0, "Type": "Gem", "Image": "", "Count": 1, "Param": 0},
                                      {"Id": 0, "Type": "Gems", "Image": "", "Count": 1, "Param": 0}]}])",
         "tbrewardrewardpack: row 0 (Id 4), field Rewards[1].Type: not a value name: \"Gems\""},
        {"list not an array", R"([{"Id": 4, "Name": "", "Rewards": {}}])",
         "tbrewardrewardpack: row 0 (Id 4), field Rewards: expected an array, got object {}"},
    };
    ExpectPackFailures("tbrewardrewardpack", cases);
}

TEST(ConfigJson, ValuesOutsideTheirTypeFail) {
    // Widened to a double, 0.1f would print as 0.10000000149011612.
    EXPECT_EQ(ToJson(0.1f).dump(), "0.1") << "a float is written in its shortest text";

    ConfigArena arena;
    float f = 0;
    // The largest float is about 3.4028e38, so 1e39 has to fail instead of becoming infinity,
    // while -3.4e38 just fits.
    EXPECT_THROW(FromJson(Json(1e39), f, "f", arena), FieldError);
    FromJson(Json(-3.4e38), f, "f", arena);
    EXPECT_EQ(f, -3.4e38f);

    std::int64_t l = 0;
    // This is 2^64 - 1. Cast without a check it would turn into -1.
    EXPECT_THROW(FromJson(Json(18446744073709551615u), l, "l", arena), FieldError);
    // The smallest 64-bit value is written as a subtraction because 9223372036854775808 alone does
    // not fit a signed literal.
    FromJson(Json(-9223372036854775807 - 1), l, "l", arena);
    EXPECT_EQ(l, std::numeric_limits<std::int64_t>::min());

    bool b = false;
    EXPECT_THROW(FromJson(Json(1), b, "b", arena), FieldError) << "a number is not a bool";

    Vector3 v;
    // A vector needs its three numbers; two are not filled up with a zero.
    EXPECT_THROW(FromJson(Json::array({1, 2}), v, "v", arena), FieldError);

    ConfigMap<std::int32_t, ConfigString> map;
    // The whole key text has to be a number. Stopping at the first bad character would read "1x"
    // as 1.
    EXPECT_THROW(FromJson(Json::parse(R"({"1x": "a"})"), map, "m", arena), FieldError);
    FromJson(Json::parse(R"({"5": "a", "-1": "b"})"), map, "m", arena);
    EXPECT_EQ(*map.Find(-1), "b");
    EXPECT_EQ(ToJson(map).dump(), R"({"5":"a","-1":"b"})") << "maps keep source order";
}

TEST(ConfigJson, ASourceKeepsItsOrderAndNamesAMemberTwiceAsAFailure) {
    // The text is compared because it shows the order of the members, here b before a and z before
    // a.
    EXPECT_EQ(ParseSource(R"({"b": [1, {"z": null, "a": 2.5}], "a": "x"})").dump(),
              R"({"b":[1,{"z":null,"a":2.5}],"a":"x"})");
    struct Case {
        const char* text;
        const char* reason;
    };
    // The repeated member is tried at the top level and inside a list. Text that breaks off must
    // surface as a ConfigSourceError too, not as the JSON library's own exception.
    const Case cases[] = {
        {R"({"Id": 1, "Id": 2})", R"(the member "Id" is named twice in one object)"},
        {R"([{"m": {"7": 1, "7": 2}}])", R"(the member "7" is named twice in one object)"},
        {R"([{"Id": 1},)", "parse error"},
    };
    for (const Case& c : cases) {
        try {
            (void)ParseSource(c.text);
            ADD_FAILURE() << c.text;
        } catch (const ConfigSourceError& e) {
            // Only part of the message is looked for, so the text around the reason may vary.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // Two texts of one key, as the game reads keys.
    ConfigArena arena;
    ConfigMap<std::int32_t, std::int32_t> map;
    // As texts "7" and "07" differ, so ParseSource lets both through. The clash appears when
    // FromJson reads them as the same integer.
    EXPECT_THROW(FromJson(ParseSource(R"({"7": 1, "07": 2})"), map, "m", arena), FieldError);
}

TEST(ConfigJson, AMapOfManyKeysReadsInTimeThatGrowsWithItsSize) {
    constexpr int kKeys = 40'000;
    std::string text = "{";
    // Builds {"0":0,"1":1, and so on, each value being its key modulo 7, so the last key 39999
    // holds 1.
    for (int key = 0; key < kKeys; ++key)
        text += (key ? ",\"" : "\"") + std::to_string(key) + "\":" + std::to_string(key % 7);
    text += "}";
    // The clock starts after the text is built and covers parsing and filling the map.
    const auto began = std::chrono::steady_clock::now();
    ConfigArena arena;
    ConfigMap<std::int32_t, std::int32_t> map;
    FromJson(ParseSource(text), map, "m", arena);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_EQ(*map.Find(kKeys - 1), (kKeys - 1) % 7);
    // Comparing each key with those before it took 40 s here.
    EXPECT_LT(seconds, 5.0);
}

TEST(ConfigJson, OneRowSourceIsOneObject) {
    const TableCodec* codec = FindTableCodec("tbcommonconfig");
    ASSERT_NE(codec, nullptr);
    EXPECT_TRUE(codec->oneRow);
    // Even an empty array is refused, so it cannot pass for a table without rows.
    EXPECT_THROW((void)codec->pack(Json::array()), ConfigSourceError);
}

} // namespace
} // namespace config::json
