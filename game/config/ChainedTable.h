#pragma once

// A keyed table whose rows form chains: a world (or a line, or the battle pass) names the first row of its
// set, each row names the next in `NextId`, and the set ends at the first id that names no row.

#include "game/config/ConfigTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace config {

namespace detail {
void LogChainLoop(std::string_view table, std::int32_t firstId, std::int32_t revisitedId);
}

template <TableName Name, ConfigRecord Row> class ChainedTable : public KeyedTable<Name, Row, &Row::Id> {
    using Base = KeyedTable<Name, Row, &Row::Id>;

public:
    using Base::Base;

    /// The rows from `firstId` on, in chain order, up to the first id that names no row (an id such as 0
    /// gives no rows). A chain that comes back to a row it already took is bad data; it ends before the
    /// revisit, which is logged, so a world is still built from the rows before it.
    [[nodiscard]] std::vector<const Row*> Chain(std::int32_t firstId) const {
        std::vector<const Row*> rows;
        const auto all = this->DataList();
        std::vector<bool> taken(all.size(), false);
        for (const Row* row = this->GetOrDefault(firstId); row != nullptr; row = this->GetOrDefault(row->NextId)) {
            const auto index = static_cast<std::size_t>(row - all.data());
            if (taken[index]) {
                detail::LogChainLoop(Base::RegistrationName, firstId, row->Id);
                break;
            }
            taken[index] = true;
            rows.push_back(row);
        }
        return rows;
    }
};

} // namespace config
