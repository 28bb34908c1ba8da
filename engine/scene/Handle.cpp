/*
 * Keeps the slot table behind weak handles: acquiring reuses the slot freed last or grows the
 * table, and releasing raises the generation so that handles issued earlier stop resolving.
 */
#include "engine/scene/Handle.h"

namespace scene::detail {
namespace {

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

} // namespace

std::vector<HandleSlot>& HandleSlots() {
    static std::vector<HandleSlot> slots;
    return slots;
}

HandleId AcquireHandle(void* target) {
    std::vector<HandleSlot>& slots = HandleSlots();
    std::vector<uint32_t>& free = FreeSlots();
    uint32_t index;
    if (free.empty()) {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = free.back();
        free.pop_back();
    }
    slots[index].target = target;
    return {index, slots[index].generation};
}

void ReleaseHandle(HandleId id) {
    HandleSlot& slot = HandleSlots()[id.index];
    slot.target = nullptr;
    // Generation 0 belongs to the null handle, so 4294967295 wraps to 1.
    if (++slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(id.index);
}

} // namespace scene::detail
