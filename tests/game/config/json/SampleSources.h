/*
 * Generates JSON sources from table schemas, for tests that pack a source and compare what comes
 * back. Source builds the rows, Record walks a row's fields in schema order, and Value makes one
 * value of the field's kind, recursing into lists, maps and records. All of them draw on one
 * counter, so results depend on the order of calls and a new object starts the numbering again.
 */
#pragma once

#include "game/config/ConfigSchema.h"
#include "game/config/json/ConfigJson.h"

#include <cstdint>
#include <string>

namespace config::json {

// A source value for a schema with a different value in every field, so a field read or written in the
// wrong place shows.
class SampleSources {
public:
    Json Value(const ValueSchema& schema) {
        // Containers take a number too, before their elements do.
        const int n = ++counter_;
        switch (schema.kind) {
        case ValueKind::Bool:
            return n % 2 == 0;
        case ValueKind::Int:
            // Mixes signs and sizes: 3 gives -3, 4 gives 4000.
            return n % 3 == 0 ? -n : n * 1000;
        case ValueKind::Long:
            // Beyond 32 bits, so a cut to an int shows.
            return (std::int64_t{1} << 40) + n;
        case ValueKind::Float:
            // Quarters are exact in a float, so they compare equal after the round trip.
            return n / 4.0;
        case ValueKind::Double:
            return 1e15 + n;
        case ValueKind::String:
            return "文本 " + std::to_string(n);
        case ValueKind::Vector3:
            return Json::array({n, 0.5, -n});
        case ValueKind::Enum:
            return schema.enumValues.empty()
                       ? Json(n)
                       : Json(std::string(
                             schema.enumValues[static_cast<std::size_t>(n) % schema.enumValues.size()].name));
        case ValueKind::List:
            return Json::array({Value(*schema.element), Value(*schema.element)});
        case ValueKind::Map: {
            Json object = Json::object();
            const bool textKeys = schema.key->kind == ValueKind::String;
            // The larger key goes in first, so a map that sorts its keys is noticed.
            object[textKeys ? "b" : "7"] = Value(*schema.element);
            object[textKeys ? "a" : "-3"] = Value(*schema.element);
            return object;
        }
        case ValueKind::Record:
            return Record(*schema.record);
        }
        return {};
    }

    Json Record(const RecordSchema& record) {
        Json object = Json::object();
        for (const auto& field : record.fields)
            object[std::string(field.name)] = Value(*field.type);
        return object;
    }

    /// A table's source; a keyed table gets `rows` rows with distinct keys.
    Json Source(const TableSchema& table, int rows) {
        if (table.oneRow) return Record(*table.row);
        Json array = Json::array();
        for (int i = 0; i < rows; ++i) {
            Json row = Record(*table.row);
            Json& key = row[std::string(table.keyField)];
            // The generated key is replaced, its type telling text from integer. Integer keys run
            // -3, 4, 11.
            key = key.is_string() ? Json("键/" + std::to_string(i)) : Json(i * 7 - 3);
            array.push_back(std::move(row));
        }
        return array;
    }

private:
    int counter_ = 0;
};

} // namespace config::json
