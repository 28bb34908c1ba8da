/*
 * Feeds small byte strings to the table and record readers and checks the values, the lookups and
 * the exception that each kind of damage raises. Some tests write the bytes by hand, which pins
 * the file format itself; others produce them with ConfigByteWriter and check that reading
 * restores what was written. The later tests cover what is derived from the data or the types: the
 * text form, type ids, the wallet amount of a currency and file names.
 */
#include "game/config/ConfigTable.h"
#include "game/config/CommonConfig.h"
#include "game/config/L10N.h"
#include "game/config/SharedRecords.h"

#include "tests/game/config/ConfigTestBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace config {
namespace {

using testing::Hex;

// The reader is gone when this returns, and callers often pass a temporary byte vector that dies
// at the end of their statement. Tests still read strings from the table afterwards, so a table
// must not point into its input.
template <class Table> Table ReadTable(const std::vector<std::uint8_t>& bytes) {
    ConfigByteReader reader(bytes);
    return Table(reader);
}

TEST(KeyedTable, ReadsRowsInFileOrderAndByKey) {
    // Three features: {3, 0, 1}, {1, 5, 300}, {7, 2, 2}, then bytes the table never reads.
    const auto table = ReadTable<TbFeature>(Hex("03 03 00 01 01 05 81 2C 07 02 02 FF FF"));
    // The size is asserted because the next lines index the rows. In the second row the bytes 81
    // 2C are one number: 1 * 256 + 44 = 300.
    ASSERT_EQ(table.DataList().size(), 3u);
    EXPECT_EQ(table.DataList()[0].Id, 3);
    EXPECT_EQ(table.DataList()[1].Id, 1);
    EXPECT_EQ(table.DataList()[2].Id, 7);
    EXPECT_EQ(table.Get(1).ActiveValue, 300);
    EXPECT_EQ(table[7].ActiveId, 2);
    // The address is compared, not the contents: a lookup hands out the row stored in DataList(),
    // not a copy.
    EXPECT_EQ(table.GetOrDefault(7), &table.DataList()[2]);
    // No row has key 2. GetOrDefault reports that with null, while Get and operator[] throw.
    EXPECT_EQ(table.GetOrDefault(2), nullptr);
    EXPECT_THROW((void)table.Get(2), ConfigKeyNotFoundError);
    EXPECT_THROW((void)table[2], ConfigKeyNotFoundError);
}

TEST(KeyedTable, CountOfZeroOrLessIsAnEmptyTable) {
    // The five bytes F0 FF FF FF FF are the single number -1.
    for (const char* bytes : {"00", "F0 FF FF FF FF"}) {
        const auto table = ReadTable<TbFeature>(Hex(bytes));
        EXPECT_TRUE(table.DataList().empty()) << bytes;
    }
}

TEST(KeyedTable, DamagedFilesFail) {
    // The rows are {3, 0, 1} and {3, 0, 2}. The repeated key 3 fails the load; the later row does
    // not replace the earlier one.
    EXPECT_THROW(ReadTable<TbFeature>(Hex("02 03 00 01 03 00 02")), ConfigDuplicateKeyError);
    // The second row has its first two fields, 4 and 0, but no third.
    EXPECT_THROW(ReadTable<TbFeature>(Hex("02 03 00 01 04 00")), ConfigFormatError) << "ends inside a row";
    EXPECT_THROW(ReadTable<TbFeature>(Hex("")), ConfigFormatError) << "no count";
    // The row count is not lowered to the bytes left: a count larger than the file fails.
    EXPECT_THROW(ReadTable<TbFeature>(Hex("7F 03 00 01")), ConfigFormatError);
}

TEST(KeyedTable, StringKeysAreLookedUpByText) {
    ConfigByteWriter writer;
    writer.WriteSize(2);
    // A row is four strings in a fixed order. The third comes back as TextCn and the fourth as
    // TextEn.
    for (const char* key : {"升级界面/等级", "a/b"}) {
        writer.WriteString(key);
        writer.WriteString("origin");
        writer.WriteString(std::string(key) + " cn");
        writer.WriteString("");
    }
    const auto table = ReadTable<TbL10N>(writer.Bytes());
    EXPECT_EQ(table.Get("升级界面/等级").TextCn, "升级界面/等级 cn");
    EXPECT_EQ(table.Get(std::string_view("a/b")).TextEn, "");
    EXPECT_EQ(table.GetOrDefault(""), nullptr);
}

TEST(SingleRowTable, CountMustBeExactlyOne) {
    for (const char* bytes : {"00", "02", "F0 FF FF FF FF"}) {
        // The message is checked as well as the type, hence the explicit catch. ADD_FAILURE is
        // reached only when the load succeeds. Unlike a keyed table, a one-row table rejects zero
        // and negative counts.
        try {
            ReadTable<TbCommonConfig>(Hex(bytes));
            ADD_FAILURE() << bytes;
        } catch (const ConfigFormatError& error) {
            EXPECT_STREQ(error.what(), "table mode=one, but size != 1") << bytes;
        }
    }
}

TEST(SingleRowTable, ReadsLikeItsRow) {
    CommonConfig row;
    row.FirstWorldId = 1;
    row.OriginMoney = 300;
    row.GameShortenedName = "ms";
    // The fractions used here are exact in binary, so the checks below can compare with == and
    // need no tolerance.
    row.AudienceBaseIncome = 2.5;
    row.ComboArea = {0.25f, 0.75f};
    row.AdTicketGemValue = -4;
    ConfigByteWriter writer;
    WriteTable<TbCommonConfig>(writer, {&row, 1});

    const auto table = ReadTable<TbCommonConfig>(writer.Bytes());
    EXPECT_EQ(table->FirstWorldId, 1);
    EXPECT_EQ(table->OriginMoney, 300);
    EXPECT_EQ(table->GameShortenedName, "ms");
    EXPECT_EQ(table->AudienceBaseIncome, 2.5);
    EXPECT_EQ(table->ComboArea, (ConfigList<float>{0.25f, 0.75f}));
    EXPECT_EQ(table->AdTicketGemValue, -4);
    // Comparing the text forms also covers fields that were left at their defaults and are not
    // checked one by one.
    EXPECT_EQ(table->ToString(), row.ToString());

    // A file that ends one field early fails.
    auto cut = writer.Bytes();
    // A negative number such as the -4 above takes five bytes, so removing five takes off a whole
    // field and not part of one.
    cut.resize(cut.size() - 5);
    EXPECT_THROW(ReadTable<TbCommonConfig>(cut), ConfigFormatError);
}

TEST(ConfigRecord, NestedRecordsAreReadInPlace) {
    // DocRewardSet {ImagePath "a", Desc "", RewardList [{Id 0, Gem, Image "", Count 50, Param 0}]}
    const auto bytes = Hex("01 61 00 01 00 02 00 32 00");
    ConfigByteReader reader(bytes);
    // The arena is declared before the record and is therefore destroyed after it, so whatever the
    // record takes from it stays valid during the checks.
    ConfigArena arena;
    reader.UseArena(arena);
    const auto set = Deserialize<DocRewardSet>(reader);
    // Nothing is left over, so the nested reward consumed exactly its own five bytes, 00 02 00 32
    // 00.
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(set.ImagePath, "a");
    ASSERT_EQ(set.RewardList.size(), 1u);
    EXPECT_EQ(set.GetFirstReward().Type, ERewardType::Gem);
    EXPECT_EQ(set.GetFirstReward().Count, 50);

    ConfigByteWriter writer;
    WriteValue(writer, set);
    EXPECT_EQ(writer.Bytes(), bytes);

    // A default record has an empty RewardList, and asking for its first reward throws.
    EXPECT_THROW((void)DocRewardSet{}.GetFirstReward(), std::out_of_range);
}

TEST(ConfigRecord, TextForm) {
    DocFeature feature;
    feature.Id = 3;
    feature.ActiveValue = 1;
    EXPECT_EQ(feature.ToString(), "{ Id:3,ActiveId:0,ActiveValue:1,}");

    DocRewardSet set;
    set.ImagePath = "icon";
    set.RewardList.resize(2);
    set.RewardList[0].Type = ERewardType::AudieceLimit;
    // No enumerator has the value 99, so the text shows the number where a known value shows its
    // name.
    set.RewardList[1].Type = static_cast<ERewardType>(99);
    set.RewardList[1].Count = -5;
    // Records and maps put a comma after their last entry, but lists do not.
    EXPECT_EQ(set.ToString(), "{ ImagePath:icon,Desc:,RewardList:[{ Id:0,Type:AudieceLimit,Image:,Count:0,Param:0,},"
                              "{ Id:0,Type:99,Image:,Count:-5,Param:0,}],}");

    DocUnlockCondition condition;
    condition.IsFree = true;
    condition.Params = {1, 2};
    EXPECT_EQ(condition.ToString(),
              "{ PreUnlockId:0,IsSelfUnlock:False,IsFree:True,Cost:{ Type:None,Value:0,ValuePower:0,},"
              "AdBool:{ IsAd:False,},Params:[1,2],}");

    std::string text;
    // AppendText adds to the end of the string, so one expected text covers all three calls.
    AppendText(text, ConfigMap<std::int32_t, ConfigString>({{1, "a"}, {2, "b"}}));
    AppendText(text, 0.5f);
    AppendText(text, Vector3{1, 2.5f, -3});
    EXPECT_EQ(text, "{1:a,2:b,}0.5(1.00, 2.50, -3.00)");
}

TEST(ConfigRecord, TypeIdHashesTheNameWithItsSubNamespace) {
    // Type ids are signed and these hashes exceed the signed range, so they are compared as
    // unsigned bits.
    EXPECT_EQ(static_cast<std::uint32_t>(DocFeature::GetTypeId()), 0x821D9ABEu);
    EXPECT_EQ(static_cast<std::uint32_t>(ConfigTypeId("WorldConfig.DocWorld")), 0xC85E80B4u);
}

TEST(DocCurrency, PostInitMakesTheWalletAmount) {
    struct Case {
        const char* bytes; // Type, Value, ValuePower
        CurrencyInfo info;
    };
    // Money becomes Value * 10^ValuePower, so 3 with power 6 gives 3000000. A zero or negative
    // power leaves 3 unchanged. Gem stores its value, 300, in the last member and ignores the
    // power 5. Types 3 and 9 leave the default CurrencyInfo.
    const Case cases[] = {
        {"01 03 06", {CurrencyType::Money, 3000000.0, 0}},
        {"01 03 00", {CurrencyType::Money, 3.0, 0}},
        {"01 03 F0 FF FF FF FF", {CurrencyType::Money, 3.0, 0}},
        {"02 81 2C 05", {CurrencyType::Gem, 0, 300}},
        {"03 07 00", {}},
        {"09 07 00", {}},
    };
    for (const auto& c : cases) {
        const auto bytes = Hex(c.bytes);
        ConfigByteReader reader(bytes);
        EXPECT_EQ(Deserialize<DocCurrency>(reader).Info, c.info) << c.bytes;
    }
}

TEST(TbNumberUnit, FindsRowsBySymbol) {
    // The rows are {0, "K"}, {1, "M"} and {2, ""}. Each can be found by number or by symbol.
    const auto table = ReadTable<TbNumberUnit>(Hex("03 00 01 4B 01 01 4D 02 00"));
    EXPECT_EQ(table.Get("M").Id, 1);
    EXPECT_EQ(table.Get(0).Symbol, "K");
    EXPECT_EQ(table.GetOrDefault("")->Id, 2) << "an empty symbol is a key like any other";
    EXPECT_EQ(table.GetOrDefault("B"), nullptr);
    EXPECT_EQ(table.GetOrDefault(5), nullptr);
    EXPECT_THROW((void)table.Get("B"), ConfigKeyNotFoundError);

    // The ids 0 and 1 differ, but both rows carry "K": symbols must be unique too.
    EXPECT_THROW(ReadTable<TbNumberUnit>(Hex("02 00 01 4B 01 01 4B")), ConfigDuplicateKeyError);
}

TEST(TableName, FileNameIsTheLowerCaseRegistrationNameWithAnUnderscore) {
    EXPECT_EQ(TbFeature::RegistrationName, "TbFeature");
    EXPECT_EQ(TbFeature::FileName, "tbfeature");
    EXPECT_EQ(TbL10N::FileName, "tbl10n");
    using TbWorldName = KeyedTable<"WorldConfig.TbWorld", DocFeature, &DocFeature::Id>;
    // The names come from the first template argument alone, so DocFeature can serve as the row
    // here. The dot becomes an underscore in the file name.
    EXPECT_EQ(TbWorldName::RegistrationName, "WorldConfig.TbWorld");
    EXPECT_EQ(TbWorldName::FileName, "worldconfig_tbworld");
}

} // namespace
} // namespace config
