#pragma once

// Checks a row record against its layout as the data files have it, written out by hand from the row
// tables: "Name:type" words in file order, separated by blanks, with the type words of the files ("int",
// "long", "float", "double", "bool", "string", "Vector3", "list<T>", "map<K,V>", an enumeration's name
// or a nested record's name). A file of one row is packed from the layout alone with the byte writer, read
// by the table, and every field is compared with the value packed for it: a field out of place, missing,
// extra or of another type shows as a wrong value, a failed read or bytes left over.

#include "game/config/Tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace config::testing {

using namespace std::string_view_literals;

/// The enumerations of the rows, by the name the row tables give them.
template <class Enum> constexpr std::string_view EnumWord = "";
template <> inline constexpr std::string_view EnumWord<CurrencyType> = "CurrencyType";
template <> inline constexpr std::string_view EnumWord<ERewardType> = "ERewardType";
template <> inline constexpr std::string_view EnumWord<GiftType> = "GiftType";
template <> inline constexpr std::string_view EnumWord<StarType> = "StarType";
template <> inline constexpr std::string_view EnumWord<ResearchPageType> = "ResearchPageType";
template <> inline constexpr std::string_view EnumWord<ResearchItemType> = "ResearchItemType";
template <> inline constexpr std::string_view EnumWord<AchievementItemType> = "AchievementItemType";
template <> inline constexpr std::string_view EnumWord<ESpecialAdType> = "ESpecialAdType";
template <> inline constexpr std::string_view EnumWord<ESideBarAdType> = "ESideBarAdType";
template <> inline constexpr std::string_view EnumWord<ESideBarSelectiveFeatureType> = "ESideBarSelectiveFeatureType";
template <> inline constexpr std::string_view EnumWord<ESideBarInformationType> = "ESideBarInformationType";
template <> inline constexpr std::string_view EnumWord<AdType> = "AdType";
template <> inline constexpr std::string_view EnumWord<BattlePassTaskType> = "BattlePassTaskType";
template <> inline constexpr std::string_view EnumWord<EFlyingObjectType> = "EFlyingObjectType";
template <> inline constexpr std::string_view EnumWord<TurntableRewardType> = "TurntableRewardType";

struct LayoutField {
    std::string_view name;
    std::string_view type;
};

std::vector<LayoutField> ParseLayout(std::string_view layout);

/// The layouts of the records read in place inside rows, by record name.
const std::map<std::string_view, std::string_view, std::less<>>& NestedLayouts();

/// Packs one value of the type word; every scalar takes the next number of the sequence, so no two
/// fields of a row hold the same value.
class LayoutPacker {
public:
    explicit LayoutPacker(ConfigByteWriter& writer) : writer_(writer) {}
    void PackFields(std::string_view layout);
    void Pack(std::string_view type);

private:
    ConfigByteWriter& writer_;
    std::int32_t next_ = 1;
};

/// Walks a read record beside its layout, expecting the values LayoutPacker packed, in the same sequence.
class LayoutChecker {
public:
    template <ConfigRecord Record>
    void CheckFields(const Record& record, std::string_view layout, const std::string& path) {
        const auto fields = ParseLayout(layout);
        std::size_t index = 0;
        Record::Fields([&](std::string_view name, auto member) {
            const std::string fieldPath = path + "." + std::string(name);
            if (index >= fields.size()) {
                ADD_FAILURE() << fieldPath << ": a field the layout does not have";
            } else {
                EXPECT_EQ(name, fields[index].name) << fieldPath << " is at place " << index + 1;
                Check(record.*member, fields[index].type, fieldPath);
            }
            ++index;
        });
        EXPECT_EQ(index, fields.size()) << path << ": fields of the record against fields of the layout";
    }

    template <class T> void Check(const T& value, std::string_view type, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            EXPECT_EQ(type, "bool"sv) << path;
            EXPECT_EQ(value, Next() % 2 == 1) << path;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            EXPECT_EQ(type, "int"sv) << path;
            EXPECT_EQ(value, Next()) << path;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            EXPECT_EQ(type, "long"sv) << path;
            EXPECT_EQ(value, LongSample(Next())) << path;
        } else if constexpr (std::is_same_v<T, float>) {
            EXPECT_EQ(type, "float"sv) << path;
            EXPECT_EQ(value, FloatSample(Next())) << path;
        } else if constexpr (std::is_same_v<T, double>) {
            EXPECT_EQ(type, "double"sv) << path;
            EXPECT_EQ(value, DoubleSample(Next())) << path;
        } else if constexpr (std::is_same_v<T, ConfigString>) {
            EXPECT_EQ(type, "string"sv) << path;
            EXPECT_EQ(value, StringSample(Next())) << path;
        } else if constexpr (std::is_same_v<T, Vector3>) {
            EXPECT_EQ(type, "Vector3"sv) << path;
            EXPECT_EQ(value, Vector3Sample(Next())) << path;
        } else if constexpr (ConfigEnum<T>) {
            EXPECT_EQ(type, EnumWord<T>) << path;
            EXPECT_EQ(static_cast<std::int32_t>(value), Next()) << path;
        } else if constexpr (IsConfigList<T>::value) {
            const auto element = ListElement(type);
            ASSERT_FALSE(element.empty()) << path << ": a list where the layout has " << type;
            ASSERT_EQ(value.size(), 2u) << path;
            for (std::size_t i = 0; i < value.size(); ++i)
                Check(value[i], element, path + "[" + std::to_string(i) + "]");
        } else if constexpr (IsConfigMap<T>::value) {
            const auto [key, mapped] = MapKeyAndValue(type);
            ASSERT_FALSE(key.empty()) << path << ": a map where the layout has " << type;
            ASSERT_EQ(value.Size(), 1u) << path;
            for (const auto& [k, v] : value) {
                Check(k, key, path + ".key");
                Check(v, mapped, path + ".value");
            }
        } else if constexpr (ConfigRecord<T>) {
            EXPECT_EQ(type, T::TypeName) << path;
            const auto nested = NestedLayouts().find(type);
            ASSERT_NE(nested, NestedLayouts().end()) << path << ": no layout for " << type;
            CheckFields(value, nested->second, path);
        } else {
            static_assert(UnsupportedFieldType<T>, "not a configuration field type");
        }
    }

    static std::int64_t LongSample(std::int32_t n) { return (std::int64_t{n} << 33) + n; }
    static float FloatSample(std::int32_t n) { return static_cast<float>(n) + 0.25f; }
    static double DoubleSample(std::int32_t n) { return n + 0.125; }
    static std::string StringSample(std::int32_t n) { return "text " + std::to_string(n); }
    static Vector3 Vector3Sample(std::int32_t n) {
        const float f = static_cast<float>(n);
        return {f, f + 0.5f, f + 0.75f};
    }
    static std::string_view ListElement(std::string_view type);
    static std::pair<std::string_view, std::string_view> MapKeyAndValue(std::string_view type);

private:
    std::int32_t Next() { return next_++; }

    std::int32_t next_ = 1;
};

/// Packs a file of one row from the layout, reads it with the table and checks the row field by field.
template <ConfigTable Table> void ExpectRowLayout(std::string_view layout) {
    using Row = typename Table::RowType;
    SCOPED_TRACE(std::string(Table::RegistrationName));
    ConfigByteWriter writer;
    writer.WriteSize(1);
    LayoutPacker(writer).PackFields(layout);
    const auto bytes = writer.TakeBytes();

    ConfigByteReader reader(bytes);
    const Table table(reader);
    EXPECT_EQ(reader.Remaining(), 0u) << "bytes of the row left unread";
    const auto rows = RowsOf(table);
    ASSERT_EQ(rows.size(), 1u);
    LayoutChecker().CheckFields(rows[0], layout, std::string(Row::TypeName));
}

/// The value names and numbers of an enumeration, written "Name=number" in order.
template <ConfigEnum Enum> void ExpectEnumNames(std::string_view expected) {
    std::string actual;
    for (const auto& entry : ConfigEnumNames(Enum{})) {
        if (!actual.empty()) actual += ' ';
        actual += std::string(entry.name) + "=" + std::to_string(static_cast<std::int32_t>(entry.value));
    }
    EXPECT_EQ(actual, expected) << EnumWord<Enum>;
}

} // namespace config::testing
