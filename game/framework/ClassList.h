#pragma once

// The game's class list: each subsystem's registration file appends its lifecycle systems, event handlers,
// invoke (timer) handlers and saved classes in order, fills its slots of the game's slot tables, and the
// code loader hands the whole list to the event system. The order is observable: it fixes the order of
// systems of one kind and of handlers of one event.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/framework/SlotTable.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TypeOf.h"

namespace framework {

class IEvent;
class IInvoke;
template <class T> class AEvent;
template <class A> class AInvokeHandler;

class ClassList {
public:
    template <class T> using Factory = std::unique_ptr<T> (*)();

    ClassList() = default;
    ClassList(const ClassList& other) { *this = other; }
    ClassList& operator=(const ClassList& other);
    ClassList(ClassList&&) noexcept = default;
    ClassList& operator=(ClassList&&) noexcept = default;
    ~ClassList() = default;

    struct InvokeEntry {
        Factory<IInvoke> create;
        int32_t key;
    };

    template <class S> void AddSystem() {
        static_assert(std::is_base_of_v<ISystemType, S>, "a lifecycle system derives from a system base");
        systems_.push_back([]() -> std::unique_ptr<ISystemType> { return std::make_unique<S>(); });
    }

    template <class H> void AddEvent() {
        static_assert(std::is_base_of_v<AEvent<typename H::Event>, H>, "an event handler derives from AEvent<T>");
        events_.push_back([]() -> std::unique_ptr<IEvent> { return std::make_unique<H>(); });
        eventHandlers_.push_back(&TypeOf<H>());
    }

    /// An invoke handler bound to the integer key `key` (a TimerInvokeType for timer handlers).
    template <class H> void AddInvoke(int32_t key) {
        static_assert(std::is_base_of_v<AInvokeHandler<typename H::Argument>, H>,
                      "an invoke handler derives from AInvokeHandler<A>");
        invokes_.push_back({[]() -> std::unique_ptr<IInvoke> { return std::make_unique<H>(); }, key});
    }

    /// A class written to the save file under its `kSaveTag`.
    template <class T> void AddSavedClass() {
        static_assert(
            requires { T::kSaveTag; }, "a saved class declares its kSaveTag");
        savedClasses_.push_back(&TypeOf<T>());
    }

    /// The slot table `Table` (a SlotTable), created empty on first use.
    template <class Table> Table& Slots() {
        static_assert(std::is_base_of_v<SlotTableBase, Table>, "slot tables are SlotTables");
        const TypeInfo& type = TypeOf<Table>();
        for (SlotTableEntry& entry : slotTables_) {
            if (entry.type == &type) return static_cast<Table&>(*entry.table);
        }
        return static_cast<Table&>(*slotTables_.emplace_back(SlotTableEntry{&type, std::make_unique<Table>()}).table);
    }

    /// The slot table `Table`, or null when no registration filled any slot of it.
    template <class Table> [[nodiscard]] const Table* FindSlots() const {
        const TypeInfo& type = TypeOf<Table>();
        for (const SlotTableEntry& entry : slotTables_) {
            if (entry.type == &type) return static_cast<const Table*>(entry.table.get());
        }
        return nullptr;
    }

    /// Appends every entry of `other`, keeping its order, and fills its filled slots here: how the
    /// subsystems' lists are joined. A slot filled on both sides fails as SlotTable::Fill does.
    void Append(const ClassList& other);

    [[nodiscard]] const std::vector<Factory<ISystemType>>& Systems() const { return systems_; }
    [[nodiscard]] const std::vector<Factory<IEvent>>& Events() const { return events_; }
    /// The handler class of each entry of Events(), at the same position: to check what is registered.
    [[nodiscard]] const std::vector<const TypeInfo*>& EventHandlers() const { return eventHandlers_; }
    [[nodiscard]] const std::vector<InvokeEntry>& Invokes() const { return invokes_; }
    [[nodiscard]] const std::vector<const TypeInfo*>& SavedClasses() const { return savedClasses_; }

private:
    std::vector<Factory<ISystemType>> systems_;
    std::vector<Factory<IEvent>> events_;
    std::vector<const TypeInfo*> eventHandlers_;
    std::vector<InvokeEntry> invokes_;
    std::vector<const TypeInfo*> savedClasses_;

    struct SlotTableEntry {
        const TypeInfo* type;
        std::unique_ptr<SlotTableBase> table;
    };
    std::vector<SlotTableEntry> slotTables_;
};

} // namespace framework
