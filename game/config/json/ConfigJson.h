#pragma once

// The JSON sources of the configuration, for the content tools only (the game reads the packed bytes).
// Driven by the same field lists as the byte reader:
//   a keyed table is an array of row objects, a one-row table one object; field names as in the records;
//   enumerations by value name or number; Vector3 as [x, y, z]; nested records as objects; lists as arrays;
//   maps as objects keyed by the key's text.
// A source with an unknown field, a missing field, or a value of the wrong type or out of range fails with
// ConfigSourceError naming the table, the row's index and key, and the field.

#include "game/config/ConfigError.h"
#include "game/config/ConfigRecord.h"
#include "game/config/ConfigSchema.h"
#include "game/config/ConfigTable.h"
#include "game/config/RowIndex.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace config::json {

/// Sources keep the order of their object members, so maps and dumps keep file order.
using Json = nlohmann::ordered_json;

class ConfigSourceError : public ConfigError {
public:
    using ConfigError::ConfigError;
};

/// A value that does not fit its field, found while reading one row. `path` is the field inside the row
/// ("RewardSet.RewardList[0].Count").
struct FieldError {
    std::string path;
    std::string reason;
};

namespace detail {

[[noreturn]] void Fail(const std::string& path, std::string reason);
[[nodiscard]] std::string Describe(const Json& value);
[[nodiscard]] Json FloatToJson(float value);

template <class Integer> Integer IntegerFromJson(const Json& j, const std::string& path) {
    if (!j.is_number_integer()) Fail(path, "expected an integer, got " + Describe(j));
    if (j.is_number_unsigned()) {
        const auto value = j.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
            Fail(path, "out of range: " + j.dump());
        }
        return static_cast<Integer>(value);
    }
    const auto value = j.get<std::int64_t>();
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) {
        Fail(path, "out of range: " + j.dump());
    }
    return static_cast<Integer>(value);
}

template <class Key> Key MapKeyFromText(const std::string& text, const std::string& path, ConfigArena& arena) {
    if constexpr (std::is_same_v<Key, ConfigString>) {
        return arena.Keep(text);
    } else if constexpr (std::is_integral_v<Key>) {
        Key key{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc{} || end != text.data() + text.size()) Fail(path, "map key is not an integer: " + text);
        return key;
    } else {
        static_assert(UnsupportedFieldType<Key>, "map keys are integers or strings");
    }
}

template <class Key> std::string MapKeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, ConfigString>) {
        return key.Str();
    } else {
        return std::to_string(key);
    }
}

} // namespace detail

/// Reads `out` from its source; its texts are kept in `arena`, the arena of the table being read.
template <class T> void FromJson(const Json& j, T& out, const std::string& path, ConfigArena& arena) {
    using detail::Describe;
    using detail::Fail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "expected true or false, got " + Describe(j));
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        out = detail::IntegerFromJson<T>(j, path);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!j.is_number()) Fail(path, "expected a number, got " + Describe(j));
        const auto value = j.get<double>();
        if (std::fabs(value) > std::numeric_limits<float>::max()) Fail(path, "out of range: " + j.dump());
        out = static_cast<float>(value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.is_number()) Fail(path, "expected a number, got " + Describe(j));
        out = j.get<double>();
    } else if constexpr (std::is_same_v<T, ConfigString>) {
        if (!j.is_string()) Fail(path, "expected a string, got " + Describe(j));
        out = arena.Keep(j.get_ref<const std::string&>());
    } else if constexpr (std::is_same_v<T, Vector3>) {
        if (!j.is_array() || j.size() != 3) Fail(path, "expected [x, y, z], got " + Describe(j));
        FromJson(j[0], out.x, path + "[0]", arena);
        FromJson(j[1], out.y, path + "[1]", arena);
        FromJson(j[2], out.z, path + "[2]", arena);
    } else if constexpr (ConfigEnum<T>) {
        if (j.is_string()) {
            const auto value = EnumValueFromName<T>(j.get<std::string>());
            if (!value) Fail(path, "not a value name: " + j.dump());
            out = *value;
        } else if (j.is_number_integer()) {
            out = static_cast<T>(detail::IntegerFromJson<std::int32_t>(j, path));
        } else {
            Fail(path, "expected a value name or number, got " + Describe(j));
        }
    } else if constexpr (IsConfigList<T>::value) {
        if (!j.is_array()) Fail(path, "expected an array, got " + Describe(j));
        out.clear();
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            FromJson(j[i], out.emplace_back(), path + "[" + std::to_string(i) + "]", arena);
    } else if constexpr (IsConfigMap<T>::value) {
        if (!j.is_object()) Fail(path, "expected an object, got " + Describe(j));
        using Key = typename T::Entry::first_type;
        ConfigList<typename T::Entry> entries;
        entries.reserve(j.size());
        RowIndex<Key> index;
        for (const auto& [text, value] : j.items()) {
            const std::string entryPath = path + "[" + text + "]";
            entries.push_back({detail::MapKeyFromText<Key>(text, entryPath, arena), {}});
            // Texts that differ can name one key ("7" and "07"); the byte reader's check, so a map of any size
            // costs no more than its size.
            if (!LastKeyIsNew(entries, index)) Fail(entryPath, "key present twice");
            FromJson(value, entries.back().second, entryPath, arena);
        }
        out = T(std::move(entries));
    } else if constexpr (ConfigRecord<T>) {
        if (!j.is_object()) Fail(path, "expected an object, got " + Describe(j));
        const std::string prefix = path.empty() ? path : path + ".";
        // An unknown member is named in preference to the field it may be a misspelling of.
        auto failOnUnknownMember = [&] {
            for (const auto& item : j.items()) {
                const std::string& name = item.key(); // a named variable: clang 14 lambdas cannot capture bindings
                bool isField = false;
                T::Fields([&](std::string_view fieldName, auto) { isField = isField || fieldName == name; });
                if (!isField) Fail(prefix + name, "not a field of " + std::string(T::TypeName));
            }
        };
        std::size_t fieldCount = 0;
        T::Fields([&](std::string_view, auto) { ++fieldCount; });
        if (j.size() != fieldCount) failOnUnknownMember();
        ForEachField(out, [&](std::string_view name, auto& field) {
            const auto it = j.find(name);
            if (it == j.end()) {
                failOnUnknownMember();
                Fail(prefix + std::string(name), "missing");
            }
            FromJson(*it, field, prefix + std::string(name), arena);
        });
        if constexpr (requires { out.PostInit(); }) out.PostInit();
    } else {
        static_assert(UnsupportedFieldType<T>, "not a configuration field type");
    }
}

template <class T> [[nodiscard]] Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return detail::FloatToJson(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, ConfigString>) {
        return value.Str();
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return Json::array({ToJson(value.x), ToJson(value.y), ToJson(value.z)});
    } else if constexpr (ConfigEnum<T>) {
        if (auto name = EnumValueName(value)) return std::string(*name);
        return static_cast<std::int32_t>(value);
    } else if constexpr (IsConfigList<T>::value) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else if constexpr (IsConfigMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value)
            object[detail::MapKeyText(key)] = ToJson(element);
        return object;
    } else if constexpr (ConfigRecord<T>) {
        Json object = Json::object();
        ForEachField(value,
                     [&](std::string_view name, const auto& field) { object[std::string(name)] = ToJson(field); });
        return object;
    } else {
        static_assert(UnsupportedFieldType<T>, "not a configuration field type");
    }
}

/// The rows of a table's source, in source order, their texts kept in `arena`. Fails with
/// ConfigSourceError naming the table, the row's index and key, and the field.
template <ConfigTable Table>
[[nodiscard]] std::vector<typename Table::RowType> RowsFromSource(const Json& source, ConfigArena& arena) {
    using Row = typename Table::RowType;
    const std::string table(Table::FileName);
    std::vector<Row> rows;
    auto readRow = [&](const Json& j, std::string where) {
        if constexpr (!Table::OneRow) {
            constexpr std::string_view keyField = KeyFieldName<Table>();
            if (j.is_object()) {
                if (auto key = j.find(keyField); key != j.end())
                    where += " (" + std::string(keyField) + " " + key->dump() + ")";
            }
        }
        try {
            FromJson(j, rows.emplace_back(), "", arena);
        } catch (const FieldError& error) {
            throw ConfigSourceError(table + ": " + where + (error.path.empty() ? "" : ", field " + error.path) + ": " +
                                    error.reason);
        }
    };
    if constexpr (Table::OneRow) {
        if (!source.is_object()) throw ConfigSourceError(table + ": a one-row table's source is one object");
        readRow(source, "the row");
    } else {
        if (!source.is_array()) throw ConfigSourceError(table + ": a keyed table's source is an array of rows");
        rows.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            readRow(source[i], "row " + std::to_string(i));
    }
    return rows;
}

/// The table made from its source; duplicate keys fail as they do when the bytes are read.
template <ConfigTable Table> [[nodiscard]] Table TableFromSource(const Json& source) {
    ConfigArena arena;
    auto rows = RowsFromSource<Table>(source, arena);
    if constexpr (Table::OneRow) {
        return Table(std::move(rows.front()), std::move(arena));
    } else {
        try {
            return Table(std::move(rows), std::move(arena));
        } catch (const ConfigDuplicateKeyError& error) {
            throw ConfigSourceError(std::string(Table::FileName) + ": " + error.what());
        }
    }
}

/// The source form of a table's rows: an array of rows, or the one row's object.
template <ConfigTable Table> [[nodiscard]] Json SourceFromRows(std::span<const typename Table::RowType> rows) {
    if constexpr (Table::OneRow) {
        return ToJson(rows.front());
    } else {
        Json array = Json::array();
        for (const auto& row : rows)
            array.push_back(ToJson(row));
        return array;
    }
}

/// Packing and dumping of one table by its file name, for tools that take the name at run time.
struct TableCodec {
    std::string_view registrationName;
    std::string_view fileName;
    bool oneRow = false;
    /// Source to file bytes; fails with ConfigSourceError.
    std::vector<std::uint8_t> (*pack)(const Json& source) = nullptr;
    /// File bytes to source; fails as the game's load would.
    Json (*dump)(std::span<const std::uint8_t> bytes) = nullptr;
};

template <ConfigTable Table> [[nodiscard]] TableCodec MakeTableCodec() {
    return {Table::RegistrationName, Table::FileName, Table::OneRow,
            [](const Json& source) {
                const Table table = TableFromSource<Table>(source);
                ConfigByteWriter writer;
                WriteTable<Table>(writer, RowsOf(table));
                return writer.TakeBytes();
            },
            [](std::span<const std::uint8_t> bytes) {
                ConfigByteReader reader(bytes);
                const Table table(reader);
                return SourceFromRows<Table>(RowsOf(table));
            }};
}

/// Every registered table, in load order.
/// The tree of a source's text, members in file order, in time that grows with its size alone. Fails with
/// ConfigSourceError on text that is not JSON and on an object that names one member twice.
[[nodiscard]] Json ParseSource(std::string_view text);

[[nodiscard]] std::span<const TableCodec> AllTableCodecs();
[[nodiscard]] const TableCodec* FindTableCodec(std::string_view fileName);

} // namespace config::json
