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
#include "game/config/RowIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace config {

/// The registration name of a table ("TbFeature", "WorldConfig.TbWorld") and the file name made from it:
/// lower case, with the sub-namespace's dot turned into an underscore ("tbfeature", "worldconfig_tbworld").
template <std::size_t N> struct TableName {
    char registration[N]{};
    char file[N]{};

    constexpr TableName(const char (&name)[N]) { // NOLINT: implicit, so a literal names a table
        for (std::size_t i = 0; i < N; ++i) {
            const char c = name[i];
            registration[i] = c;
            file[i] = c == '.' ? '_' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    [[nodiscard]] constexpr std::string_view Registration() const { return {registration, N - 1}; }
    [[nodiscard]] constexpr std::string_view File() const { return {file, N - 1}; }
};

template <class Key> [[nodiscard]] std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string_view> || std::is_same_v<Key, ConfigString>) {
        return "\"" + std::string(key) + "\"";
    } else {
        return std::to_string(key);
    }
}

/// Has the reader keep what it reads of a table in the table's arena, whose first block is sized for the
/// file's copy, which holds the texts, and a quarter more for the elements of the lists; a table whose
/// lists hold more takes further blocks.
inline void KeepReadIn(ConfigArena& arena, ConfigByteReader& reader) {
    arena.Expect(reader.Remaining() + reader.Remaining() / 4);
    reader.UseArena(arena);
}

/// All rows of one file, in file order and by key. Built once, never changed.
template <TableName Name, ConfigRecord Row, auto Key> class KeyedTable {
public:
    using RowType = Row;
    using KeyType = std::remove_cvref_t<decltype(std::declval<const Row&>().*Key)>;
    static constexpr std::string_view RegistrationName = Name.Registration();
    static constexpr std::string_view FileName = Name.File();
    static constexpr bool OneRow = false;
    /// String keys are looked up by view, so a lookup never builds a string.
    using LookupKey = typename RowIndex<KeyType>::LookupKey;
    static constexpr auto KeyMember = Key;

    /// Reads the row count (not lowered to the bytes left: rows are read one by one, so a short file
    /// fails), then the rows. A count of zero or less gives an empty table; bytes after the last row are
    /// not read.
    explicit KeyedTable(ConfigByteReader& reader) {
        KeepReadIn(arena_, reader);
        const std::int32_t count = reader.ReadSize();
        if (count <= 0) return;
        Reserve(ReserveFor<Row>(reader, static_cast<std::size_t>(count)));
        for (std::int32_t left = count; left > 0; --left) {
            ReadValue(reader, rows_.emplace_back());
            IndexLastRow();
        }
    }

    /// A table of rows made another way (the content tools read them from their sources), with the arena
    /// that holds their texts.
    explicit KeyedTable(std::vector<Row> rows, ConfigArena arena = {}) : arena_(std::move(arena)) {
        Reserve(rows.size());
        for (auto& row : rows) {
            rows_.push_back(std::move(row));
            IndexLastRow();
        }
    }

    [[nodiscard]] std::span<const Row> DataList() const { return rows_; }

    [[nodiscard]] const Row* GetOrDefault(LookupKey key) const {
        const std::uint32_t* row = index_.Find(key, KeyOf());
        return row ? &rows_[*row] : nullptr;
    }

    /// The row of the key; a key the table does not hold fails with ConfigKeyNotFoundError.
    [[nodiscard]] const Row& Get(LookupKey key) const {
        if (const Row* row = GetOrDefault(key)) return *row;
        throw ConfigKeyNotFoundError("key " + KeyText(key) + " not found in " + std::string(RegistrationName));
    }

    [[nodiscard]] const Row& operator[](LookupKey key) const { return Get(key); }

private:
    void Reserve(std::size_t count) {
        rows_.reserve(count);
        index_.Reserve(count);
    }

    [[nodiscard]] auto KeyOf() const {
        return [this](std::uint32_t row) -> const KeyType& { return rows_[row].*KeyMember; };
    }

    // Rows are made in place at the end of the list, then indexed by key.
    void IndexLastRow() {
        const KeyType& key = rows_.back().*KeyMember;
        if (!index_.Insert(static_cast<std::uint32_t>(rows_.size() - 1), key, KeyOf())) {
            throw ConfigDuplicateKeyError("duplicate key " + KeyText(key) + " in " + std::string(RegistrationName));
        }
    }

    ConfigArena arena_;
    std::vector<Row> rows_;
    RowIndex<KeyType> index_;
};

/// A file that holds exactly one row. The table reads like its row: `table->Field`.
template <TableName Name, ConfigRecord Row> class SingleRowTable {
public:
    using RowType = Row;
    static constexpr std::string_view RegistrationName = Name.Registration();
    static constexpr std::string_view FileName = Name.File();
    static constexpr bool OneRow = true;

    explicit SingleRowTable(ConfigByteReader& reader) {
        KeepReadIn(arena_, reader);
        if (reader.ReadSize() != 1) throw ConfigFormatError("table mode=one, but size != 1");
        row_ = Deserialize<Row>(reader);
    }

    explicit SingleRowTable(Row row, ConfigArena arena = {}) : arena_(std::move(arena)), row_(std::move(row)) {}

    [[nodiscard]] const Row* operator->() const { return &row_; }
    [[nodiscard]] const Row& operator*() const { return row_; }

private:
    ConfigArena arena_;
    Row row_;
};

template <class T>
concept ConfigTable = requires {
    typename T::RowType;
    { T::RegistrationName } -> std::convertible_to<std::string_view>;
    { T::FileName } -> std::convertible_to<std::string_view>;
    { T::OneRow } -> std::convertible_to<bool>;
}
&&std::is_constructible_v<T, ConfigByteReader&>;

/// The rows of either table form, for code that treats all tables alike (the packer, the validator).
template <ConfigTable Table> [[nodiscard]] std::span<const typename Table::RowType> RowsOf(const Table& table) {
    if constexpr (Table::OneRow) {
        return {&*table, 1};
    } else {
        return table.DataList();
    }
}

/// Writes a table file: the row count, then the rows.
template <ConfigTable Table> void WriteTable(ConfigByteWriter& writer, std::span<const typename Table::RowType> rows) {
    writer.WriteSize(rows.size());
    for (const auto& row : rows)
        WriteValue(writer, row);
}

} // namespace config
