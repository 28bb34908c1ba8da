/*
 * Builds the table schemas once, on the first call, and returns a view of that same static list.
 */
#include "game/config/ConfigSchema.h"

#include "game/config/Tables.h"

namespace config {

std::span<const TableSchema> AllTableSchemas() {
    static const std::vector<TableSchema> schemas = [] {
        std::vector<TableSchema> made;
        ConfigTableList::ForEach([&]<class Table>() { made.push_back(TableSchemaOf<Table>()); });
        return made;
    }();
    return schemas;
}

} // namespace config
