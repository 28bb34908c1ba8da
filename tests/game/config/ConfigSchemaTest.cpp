/*
 * Checks the run-time descriptions of configuration tables and of the types inside their rows. The
 * first test finds a table by file name and compares its names, mode, key field and row record.
 * The second starts from one record and follows the record, element and key pointers down to plain
 * values. A value's kind is asserted before the pointer that belongs to it is followed, so a wrong
 * kind ends the test instead of dereferencing null.
 */
#include "game/config/ConfigSchema.h"

#include "game/config/Tables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace config {
namespace {

std::vector<std::string> FieldNames(const RecordSchema& record) {
    std::vector<std::string> names;
    for (const auto& field : record.fields)
        names.emplace_back(field.name);
    return names;
}

// An unknown name throws with that name as the message, so the test that asked for it fails. The
// returned reference is used after the loop has ended, so AllTableSchemas() must refer to storage
// that outlives the call.
const TableSchema& TableNamed(std::string_view fileName) {
    for (const auto& table : AllTableSchemas()) {
        if (table.fileName == fileName) return table;
    }
    throw std::out_of_range(std::string(fileName));
}

TEST(ConfigSchema, DescribesEveryTableWithItsKey) {
    EXPECT_EQ(AllTableSchemas().size(), ConfigTableList::Count);
    struct Case {
        const char* file;
        const char* registration;
        bool oneRow;
        const char* keyField;
        const char* row;
    };
    const Case cases[] = {
        {"tbcommonconfig", "TbCommonConfig", true, "", "CommonConfig"},
        {"tbfeature", "TbFeature", false, "Id", "DocFeature"},
        {"tbl10n", "TbL10N", false, "Key", "DocL10N"},
        {"tbrewardrewardpack", "TbRewardRewardPack", false, "Id", "DocRewardPack"},
    };
    for (const auto& c : cases) {
        const TableSchema& table = TableNamed(c.file);
        EXPECT_EQ(table.registrationName, c.registration) << c.file;
        EXPECT_EQ(table.oneRow, c.oneRow) << c.file;
        EXPECT_EQ(table.keyField, c.keyField) << c.file;
        EXPECT_EQ(table.row->name, c.row) << c.file;
    }
}

TEST(ConfigSchema, WalksNestedRecordsListsAndEnumerations) {
    const RecordSchema& condition = RecordSchemaOf<DocUnlockCondition>();
    EXPECT_EQ(FieldNames(condition),
              (std::vector<std::string>{"PreUnlockId", "IsSelfUnlock", "IsFree", "Cost", "AdBool", "Params"}));

    // Index 3 is Cost and index 5, used below, is Params, counted from zero in the list above.
    const ValueSchema& cost = *condition.fields[3].type;
    ASSERT_EQ(cost.kind, ValueKind::Record);
    EXPECT_EQ(FieldNames(*cost.record), (std::vector<std::string>{"Type", "Value", "ValuePower"}));
    const ValueSchema& currency = *cost.record->fields[0].type;
    ASSERT_EQ(currency.kind, ValueKind::Enum);
    ASSERT_EQ(currency.enumValues.size(), 4u);
    EXPECT_EQ(currency.enumValues[3].name, "MusicalCoin");
    EXPECT_EQ(currency.enumValues[3].value, 3);

    const ValueSchema& params = *condition.fields[5].type;
    ASSERT_EQ(params.kind, ValueKind::List);
    EXPECT_EQ(params.element->kind, ValueKind::Int);

    // A map keeps its value type in element, the same member a list uses, and its key type in key.
    const ValueSchema& map = SchemaOf<ConfigMap<std::int32_t, ConfigString>>();
    ASSERT_EQ(map.kind, ValueKind::Map);
    EXPECT_EQ(map.key->kind, ValueKind::Int);
    EXPECT_EQ(map.element->kind, ValueKind::String);
}

} // namespace
} // namespace config
