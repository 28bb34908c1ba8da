#pragma once

// The names of the slots a class list has filled in one slot table, in the table's order: what a
// subsystem's registration test compares with the slots that subsystem owns.

#include <string>
#include <vector>

#include "game/framework/ClassList.h"

namespace testsupport {

/// Empty when the class list carries no such table.
template <class Table> [[nodiscard]] std::vector<std::string> FilledSlots(const framework::ClassList& classes) {
    std::vector<std::string> filled;
    if (const Table* table = classes.FindSlots<Table>()) {
        table->ForEach([&](auto slot, const auto* entry) {
            if (entry) filled.emplace_back(Table::Name(slot));
        });
    }
    return filled;
}

} // namespace testsupport
