#pragma once

// Lists whose order the game fixes and several subsystems fill: the saved top-level components, the
// start-up steps, the feature activation steps, the reward kinds. Each list is one table of numbered,
// named slots in the game's order; every subsystem fills its own slots from its registration file, so the
// order never depends on which subsystem registered first, and a slot nobody filled is visible by name.
//
// A table travels in the class list (ClassList::Slots) and, once the code loader hands the list over, is
// read from the event system (EntityEventSystem::Slots).

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace framework {

class SlotTableBase {
public:
    virtual ~SlotTableBase() = default;
    [[nodiscard]] virtual std::unique_ptr<SlotTableBase> Clone() const = 0;
    /// Fills every slot that `other` (a table of the same kind) has filled; fails as Fill does.
    virtual void FillFrom(const SlotTableBase& other) = 0;
};

/// `Names` is the table's description: `Names::kSlots`, an array of the slot names in order, whose
/// positions are the values of the slot enumeration `Slot` (which may start above 0: `Names::kFirst`).
template <class Slot, class Entry, class Names> class SlotTable final : public SlotTableBase {
public:
    static constexpr size_t kSize = Names::kSlots.size();

    /// Fills `slot`; throws std::logic_error "slot filled twice: " with the slot's name, and
    /// std::out_of_range for a value outside the table.
    void Fill(Slot slot, Entry entry) {
        std::optional<Entry>& place = entries_.at(PositionOf(slot));
        if (place) throw std::logic_error("slot filled twice: " + std::string(Name(slot)));
        place = entry;
    }

    /// The entry of `slot`, or null when the slot is empty or outside the table.
    [[nodiscard]] const Entry* Find(Slot slot) const {
        const size_t position = PositionOf(slot);
        if (position >= kSize || !entries_[position]) return nullptr;
        return &*entries_[position];
    }

    /// The slot at `position` (0 to kSize - 1) in table order.
    [[nodiscard]] static constexpr Slot SlotAt(size_t position) { return static_cast<Slot>(position + First()); }

    [[nodiscard]] static std::string_view Name(Slot slot) {
        const size_t position = PositionOf(slot);
        return position < kSize ? Names::kSlots[position] : std::string_view("(no such slot)");
    }

    /// Calls `visit(slot, entry)` for every slot in table order, with null for an empty slot.
    template <class Visit> void ForEach(Visit&& visit) const {
        for (size_t position = 0; position < kSize; ++position) {
            const std::optional<Entry>& place = entries_[position];
            visit(SlotAt(position), place ? &*place : nullptr);
        }
    }

    [[nodiscard]] std::unique_ptr<SlotTableBase> Clone() const override { return std::make_unique<SlotTable>(*this); }

    void FillFrom(const SlotTableBase& other) override {
        const auto& table = static_cast<const SlotTable&>(other);
        for (size_t position = 0; position < kSize; ++position) {
            if (table.entries_[position]) Fill(SlotAt(position), *table.entries_[position]);
        }
    }

private:
    static constexpr size_t First() {
        if constexpr (requires { Names::kFirst; }) {
            return static_cast<size_t>(Names::kFirst);
        } else {
            return 0;
        }
    }
    static constexpr size_t PositionOf(Slot slot) { return static_cast<size_t>(slot) - First(); }

    std::array<std::optional<Entry>, kSize> entries_{};
};

} // namespace framework
