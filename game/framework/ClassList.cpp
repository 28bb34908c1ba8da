/*
 * Copies and joins class lists. The factories and type pointers are plain values that go over by
 * vector copy or insert, while each slot table has a single owner and has to be cloned, so two
 * lists never share a table.
 */
#include "game/framework/ClassList.h"

namespace framework {

ClassList& ClassList::operator=(const ClassList& other) {
    // Without this check, clearing slotTables_ below would empty the source before its tables are
    // cloned.
    if (this == &other) return *this;
    systems_ = other.systems_;
    events_ = other.events_;
    eventHandlers_ = other.eventHandlers_;
    invokes_ = other.invokes_;
    savedClasses_ = other.savedClasses_;
    slotTables_.clear();
    for (const SlotTableEntry& entry : other.slotTables_)
        slotTables_.push_back({entry.type, entry.table->Clone()});
    return *this;
}

void ClassList::Append(const ClassList& other) {
    systems_.insert(systems_.end(), other.systems_.begin(), other.systems_.end());
    events_.insert(events_.end(), other.events_.begin(), other.events_.end());
    eventHandlers_.insert(eventHandlers_.end(), other.eventHandlers_.begin(), other.eventHandlers_.end());
    invokes_.insert(invokes_.end(), other.invokes_.begin(), other.invokes_.end());
    savedClasses_.insert(savedClasses_.end(), other.savedClasses_.begin(), other.savedClasses_.end());
    for (const SlotTableEntry& entry : other.slotTables_) {
        // Tables pair up by TypeInfo address: a match takes in the other's slots, an unmatched one
        // is cloned.
        SlotTableEntry* mine = nullptr;
        for (SlotTableEntry& candidate : slotTables_) {
            if (candidate.type == entry.type) mine = &candidate;
        }
        if (mine) {
            mine->table->FillFrom(*entry.table);
        } else {
            slotTables_.push_back({entry.type, entry.table->Clone()});
        }
    }
}

} // namespace framework
