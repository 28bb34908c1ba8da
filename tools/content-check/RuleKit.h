#pragma once

// What the content rules share: where a problem is, the rows of a table, and the checks that many rules
// make (a row that must exist, a list long enough, the named fields of every row, every reward set).

#include "tools/content-check/ContentCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace contentcheck::rules {

using namespace config;

template <ConfigTable Table> [[nodiscard]] Where At(const typename Table::RowType& row) {
    if constexpr (Table::OneRow) {
        return {Table::FileName, {}};
    } else {
        return {Table::FileName, KeyText(row.*Table::KeyMember)};
    }
}

template <ConfigTable Table> [[nodiscard]] Where Whole() {
    return {Table::FileName, {}};
}

template <ConfigTable Table> [[nodiscard]] auto Rows(const Tables& tables) {
    return RowsOf(tables.Get<Table>());
}

template <ConfigTable Table> [[nodiscard]] const typename Table::RowType& Only(const Tables& tables) {
    return *tables.Get<Table>();
}

[[nodiscard]] inline std::string Text(std::int64_t value) {
    return std::to_string(value);
}

/// A row named in a message about another table: "tbproducer row 12".
template <ConfigTable Table> [[nodiscard]] std::string RowName(std::int64_t id) {
    return std::string(Table::FileName) + " row " + Text(id);
}

[[nodiscard]] inline std::string NoRow(std::int64_t id, std::string_view table) {
    return "no row " + Text(id) + " in " + std::string(table);
}

/// Reports an id that names no row of Target; true when the row is there.
template <ConfigTable Target>
bool Exists(const Tables& tables, Report& report, const Where& where, std::string_view field, std::int32_t id) {
    if (tables.Get<Target>().GetOrDefault(id) != nullptr) return true;
    report.Fail(where, field, NoRow(id, Target::FileName));
    return false;
}

/// A chain head: 0 is an empty chain, any other id must name the chain's first row.
template <ConfigTable Target>
void HeadExists(const Tables& tables, Report& report, const Where& where, std::string_view field, std::int32_t id) {
    if (id != 0) Exists<Target>(tables, report, where, field, id);
}

/// Every entry of an id list names a row of Target.
template <ConfigTable Target>
void AllExist(const Tables& tables, Report& report, const Where& where, std::string_view field,
              std::span<const std::int32_t> ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (tables.Get<Target>().GetOrDefault(ids[i]) == nullptr) {
            report.Fail(where, std::string(field) + "[" + Text(static_cast<std::int64_t>(i)) + "]",
                        NoRow(ids[i], Target::FileName));
        }
    }
}

/// The ids first..last that a row names in Target, walked only when Target could hold them all; reports
/// an empty range or one larger than the table and gives false.
template <ConfigTable Target>
bool RangeFits(const Tables& tables, Report& report, const Where& where, std::string_view field, std::int32_t first,
               std::int32_t last) {
    const std::int64_t size = std::int64_t{last} - first + 1;
    const auto rows = static_cast<std::int64_t>(Rows<Target>(tables).size());
    if (size < 1) {
        report.Fail(where, field, "the range " + Text(first) + ".." + Text(last) + " is empty");
        return false;
    }
    if (size > rows) {
        report.Fail(where, field,
                    "the range " + Text(first) + ".." + Text(last) + " holds " + Text(size) + " ids, more than the " +
                        Text(rows) + " rows of " + std::string(Target::FileName));
        return false;
    }
    return true;
}

inline void AtLeast(Report& report, const Where& where, std::string_view field, std::size_t size, std::int64_t wanted,
                    std::string_view why) {
    if (static_cast<std::int64_t>(size) < wanted) {
        report.Fail(where, field,
                    "has " + Text(static_cast<std::int64_t>(size)) + " entries, needs at least " + Text(wanted) + " " +
                        std::string(why));
    }
}

/// Calls visit(where, name, value) for the named fields of every row of a table, values of type Value
/// only. A name that is no field of that type is a mistake in the rule itself.
template <ConfigTable Table, class Value, class Visit>
void ForNamedFields(const Tables& tables, std::initializer_list<std::string_view> names, Visit&& visit) {
    std::size_t found = 0;
    Table::RowType::Fields([&](std::string_view name, auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<const typename Table::RowType&>().*member)>;
        if constexpr (std::is_same_v<Field, Value>) {
            if (std::find(names.begin(), names.end(), name) != names.end()) ++found;
        }
    });
    if (found != names.size()) {
        throw std::logic_error("a content rule names a field that " + std::string(Table::FileName) + " does not have");
    }
    for (const auto& row : Rows<Table>(tables)) {
        ForEachField(row, [&](std::string_view name, const auto& value) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, Value>) {
                if (std::find(names.begin(), names.end(), name) != names.end()) visit(At<Table>(row), name, value);
            }
        });
    }
}

/// Calls visit(path, record) for every `Record` inside a value, nested records and lists included.
template <class Record, class Value, class Visit>
void ForEachNested(const Value& value, const std::string& path, Visit&& visit) {
    if constexpr (std::is_same_v<Value, Record>) {
        visit(path, value);
    } else if constexpr (ConfigRecord<Value>) {
        ForEachField(value, [&](std::string_view name, const auto& field) {
            ForEachNested<Record>(field, path.empty() ? std::string(name) : path + "." + std::string(name), visit);
        });
    } else if constexpr (IsConfigList<Value>::value) {
        if constexpr (ConfigRecord<typename Value::value_type>) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                ForEachNested<Record>(value[i], path + "[" + Text(static_cast<std::int64_t>(i)) + "]", visit);
            }
        }
    }
}

/// Calls visit(path, set) for every reward set inside a record.
template <class Value, class Visit> void ForEachRewardSet(const Value& value, const std::string& path, Visit&& visit) {
    ForEachNested<DocRewardSet>(value, path, visit);
}

template <class Table>
concept Chained = requires(const Table& table) {
    table.Chain(0);
};

} // namespace contentcheck::rules
