#pragma once

// A description of every table, record and field, made from the same field lists the reader uses. The
// content validator walks it to check sources and rows field by field without knowing the record types.

#include "game/config/ConfigRecord.h"
#include "game/config/ConfigTable.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace config {

enum class ValueKind { Bool, Int, Long, Float, Double, String, Vector3, Enum, Record, List, Map };

struct RecordSchema;

struct ValueSchema {
    ValueKind kind = ValueKind::Int;
    /// The enumeration's named values (kind Enum).
    std::vector<EnumName<std::int32_t>> enumValues;
    /// The nested record (kind Record).
    const RecordSchema* record = nullptr;
    /// The element of a list, the value of a map.
    const ValueSchema* element = nullptr;
    /// The key of a map.
    const ValueSchema* key = nullptr;
};

struct FieldSchema {
    std::string_view name;
    const ValueSchema* type = nullptr;
};

struct RecordSchema {
    std::string_view name;
    std::vector<FieldSchema> fields;
};

struct TableSchema {
    std::string_view registrationName;
    std::string_view fileName;
    bool oneRow = false;
    /// The key field of a keyed table; empty for a one-row table.
    std::string_view keyField;
    const RecordSchema* row = nullptr;
};

template <class T> const ValueSchema& SchemaOf();

template <ConfigRecord Record> const RecordSchema& RecordSchemaOf() {
    static const RecordSchema schema = [] {
        RecordSchema made{Record::TypeName, {}};
        Record::Fields([&](std::string_view name, auto member) {
            using Field = std::remove_cvref_t<decltype(std::declval<Record&>().*member)>;
            made.fields.push_back({name, &SchemaOf<Field>()});
        });
        return made;
    }();
    return schema;
}

template <class T> const ValueSchema& SchemaOf() {
    static const ValueSchema schema = [] {
        ValueSchema made;
        if constexpr (std::is_same_v<T, bool>) {
            made.kind = ValueKind::Bool;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            made.kind = ValueKind::Int;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            made.kind = ValueKind::Long;
        } else if constexpr (std::is_same_v<T, float>) {
            made.kind = ValueKind::Float;
        } else if constexpr (std::is_same_v<T, double>) {
            made.kind = ValueKind::Double;
        } else if constexpr (std::is_same_v<T, ConfigString>) {
            made.kind = ValueKind::String;
        } else if constexpr (std::is_same_v<T, Vector3>) {
            made.kind = ValueKind::Vector3;
        } else if constexpr (ConfigEnum<T>) {
            made.kind = ValueKind::Enum;
            for (const auto& entry : ConfigEnumNames(T{})) {
                made.enumValues.push_back({entry.name, static_cast<std::int32_t>(entry.value)});
            }
        } else if constexpr (IsConfigList<T>::value) {
            made.kind = ValueKind::List;
            made.element = &SchemaOf<typename T::value_type>();
        } else if constexpr (IsConfigMap<T>::value) {
            made.kind = ValueKind::Map;
            made.key = &SchemaOf<typename T::Entry::first_type>();
            made.element = &SchemaOf<typename T::Entry::second_type>();
        } else if constexpr (ConfigRecord<T>) {
            made.kind = ValueKind::Record;
            made.record = &RecordSchemaOf<T>();
        } else {
            static_assert(UnsupportedFieldType<T>, "not a configuration field type");
        }
        return made;
    }();
    return schema;
}

/// The name of a keyed table's key field, found in its row's field list.
template <ConfigTable Table> [[nodiscard]] constexpr std::string_view KeyFieldName() {
    if constexpr (Table::OneRow) {
        return {};
    } else {
        std::string_view found;
        Table::RowType::Fields([&](std::string_view name, auto member) {
            if constexpr (std::is_same_v<decltype(member), std::remove_const_t<decltype(Table::KeyMember)>>) {
                if (member == Table::KeyMember) found = name;
            }
        });
        return found;
    }
}

template <ConfigTable Table> [[nodiscard]] TableSchema TableSchemaOf() {
    return {Table::RegistrationName, Table::FileName, Table::OneRow, KeyFieldName<Table>(),
            &RecordSchemaOf<typename Table::RowType>()};
}

/// Every registered table, in load order.
[[nodiscard]] std::span<const TableSchema> AllTableSchemas();

} // namespace config
