#pragma once

// The two table forms of the configuration: a keyed table (rows in file order and by key) and a one-row
// table (a file that holds exactly one row). There is no other form.
//
// How to add a table (one line beside its record, then one line in the registry list of Tables.h):
//
//   using TbFeature = KeyedTable<"TbFeature", DocFeature, &DocFeature::Id>;
//   using TbCommonConfig = SingleRowTable<"TbCommonConfig", CommonConfig>;
//   using TbWorld = KeyedTable<"WorldConfig.TbWorld", DocWorld, &DocWorld::Id>;  // file "worldconfig_tbworld"
//
// Readers use `Get(key)` (fails on a missing key), `GetOrDefault(key)` (nullptr when missing) and
// `DataList()`; a one-row table reads like its row: `tables.Get<TbCommonConfig>()->FirstWorldId`.

#include "game/config/ConfigByteReader.h"
#include "game/config/ConfigError.h"
#include "game/config/ConfigRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace config {

/// The registration name of a table ("TbFeature", "WorldConfig.TbWorld") and the file name made from it:
/// lower case, with the sub-namespace's dot turned into an underscore ("tbfeature", "worldconfig_tbworld").
template <std::size_t N>
struct TableName {
    char registration[N]{};
    char file[N]{};

    constexpr TableName(const char (&name)[N]) {  // NOLINT: implicit, so a literal names a table
        for (std::size_t i = 0; i < N; ++i) {
            const char c = name[i];
            registration[i] = c;
            file[i] = c == '.' ? '_' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    [[nodiscard]] constexpr std::string_view Registration() const { return {registration, N - 1}; }
    [[nodiscard]] constexpr std::string_view File() const { return {file, N - 1}; }
};

template <class Key>
[[nodiscard]] std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return "\"" + key + "\"";
    } else {
        return std::to_string(key);
    }
}

// Hashing that lets a string-keyed table be searched with a string_view, without making a string.
struct ConfigKeyHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    [[nodiscard]] std::size_t operator()(std::int32_t key) const { return std::hash<std::int32_t>{}(key); }
};

/// All rows of one file, in file order and by key. Built once, never changed.
template <TableName Name, ConfigRecord Row, auto Key>
class KeyedTable {
public:
    using RowType = Row;
    using KeyType = std::remove_cvref_t<decltype(std::declval<const Row&>().*Key)>;
    static constexpr std::string_view RegistrationName = Name.Registration();
    static constexpr std::string_view FileName = Name.File();
    static constexpr bool OneRow = false;
    /// String keys are looked up by view, so a lookup never builds a string.
    using LookupKey = std::conditional_t<std::is_same_v<KeyType, std::string>, std::string_view, KeyType>;
    static constexpr auto KeyMember = Key;

    /// Reads the row count (not lowered to the bytes left: rows are read one by one, so a short file
    /// fails), then the rows. A count of zero or less gives an empty table; bytes after the last row are
    /// not read.
    explicit KeyedTable(ConfigByteReader& reader) {
        for (std::int32_t count = reader.ReadSize(); count > 0; --count) Add(Deserialize<Row>(reader));
    }

    /// A table of rows made another way (the content tools read them from their sources).
    explicit KeyedTable(std::vector<Row> rows) {
        for (auto& row : rows) Add(std::move(row));
    }

    [[nodiscard]] std::span<const Row> DataList() const { return rows_; }

    [[nodiscard]] const Row* GetOrDefault(LookupKey key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }

    /// The row of the key; a key the table does not hold fails with ConfigKeyNotFoundError.
    [[nodiscard]] const Row& Get(LookupKey key) const {
        if (const Row* row = GetOrDefault(key)) return *row;
        throw ConfigKeyNotFoundError("key " + KeyText(KeyType(key)) + " not found in " + std::string(RegistrationName));
    }

    [[nodiscard]] const Row& operator[](LookupKey key) const { return Get(key); }

private:
    void Add(Row&& row) {
        const KeyType& key = row.*KeyMember;
        if (!index_.emplace(key, static_cast<std::uint32_t>(rows_.size())).second) {
            throw ConfigDuplicateKeyError("duplicate key " + KeyText(key) + " in " + std::string(RegistrationName));
        }
        rows_.push_back(std::move(row));
    }

    std::vector<Row> rows_;
    std::unordered_map<KeyType, std::uint32_t, ConfigKeyHash, std::equal_to<>> index_;
};

/// A file that holds exactly one row. The table reads like its row: `table->Field`.
template <TableName Name, ConfigRecord Row>
class SingleRowTable {
public:
    using RowType = Row;
    static constexpr std::string_view RegistrationName = Name.Registration();
    static constexpr std::string_view FileName = Name.File();
    static constexpr bool OneRow = true;

    explicit SingleRowTable(ConfigByteReader& reader) {
        if (reader.ReadSize() != 1) throw ConfigFormatError("table mode=one, but size != 1");
        row_ = Deserialize<Row>(reader);
    }

    explicit SingleRowTable(Row row) : row_(std::move(row)) {}

    [[nodiscard]] const Row* operator->() const { return &row_; }
    [[nodiscard]] const Row& operator*() const { return row_; }

private:
    Row row_;
};

template <class T>
concept ConfigTable = requires {
    typename T::RowType;
    { T::RegistrationName } -> std::convertible_to<std::string_view>;
    { T::FileName } -> std::convertible_to<std::string_view>;
    { T::OneRow } -> std::convertible_to<bool>;
} && std::is_constructible_v<T, ConfigByteReader&>;

/// The rows of either table form, for code that treats all tables alike (the packer, the validator).
template <ConfigTable Table>
[[nodiscard]] std::span<const typename Table::RowType> RowsOf(const Table& table) {
    if constexpr (Table::OneRow) {
        return {&*table, 1};
    } else {
        return table.DataList();
    }
}

/// Writes a table file: the row count, then the rows.
template <ConfigTable Table>
void WriteTable(ConfigByteWriter& writer, std::span<const typename Table::RowType> rows) {
    writer.WriteSize(rows.size());
    for (const auto& row : rows) WriteValue(writer, row);
}

}  // namespace config
