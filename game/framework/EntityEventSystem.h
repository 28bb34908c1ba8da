#pragma once

// The event system: turns the class list into behaviour. It runs the lifecycle systems of an entity when
// the tree asks (awake with typed arguments, destroy, deserialize), keeps the per-frame queues of instance
// ids and runs the update and late-update systems once per frame, publishes event records to their
// handlers, and invokes the handler bound to an argument type and an integer key.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/ClassList.h"
#include "game/framework/Entity.h"
#include "game/framework/ListComponent.h"
#include "game/framework/Singleton.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/UnOrderMultiMap.h"

namespace framework {

class EntityEventSystem final : public Singleton<EntityEventSystem>,
                                public ISingletonUpdate,
                                public ISingletonLateUpdate {
public:
    EntityEventSystem();
    ~EntityEventSystem() override;

    /// Builds the tables from the class list. Fails with "action type duplicate: {0} {1}" when two invoke
    /// handlers share an argument type and a key.
    void AddTypes(const ClassList& classes);

    /// Queues a newly registered entity for the per-frame passes its class has systems for.
    void RegisterSystem(const Entity& entity);

    template <class... A> void Awake(Entity& entity, const A&... args) { RunAwake(entity, args...); }
    void Destroy(Entity& entity);
    void Deserialize(Entity& entity);

    /// The update systems of every queued live entity, each in its own guard.
    void Update() override;
    void LateUpdate() override;
    void Load();

    /// Starts every handler of `T` in registration order without waiting for any: a handler that finishes
    /// without waiting has run to its end before the next one starts. Failures are logged.
    template <class T> void Publish(EntityScene& scene, const T& a) {
        const std::vector<IEvent*>* handlers = EventsOf(TypeOf<T>());
        if (!handlers) return;
        for (IEvent* handler : *handlers)
            static_cast<AEvent<T>&>(*handler).Start(scene, a);
    }

    /// Starts every handler of `T` like Publish and completes when the slowest has; failing handlers are
    /// logged and do not fail the task. Complete at once when `T` has no handlers.
    template <class T> async::Task<> PublishAsync(EntityScene& scene, T a) {
        const std::vector<IEvent*>* handlers = EventsOf(TypeOf<T>());
        if (!handlers) co_return;
        auto tasks = ListComponent<async::Task<>>::Create();
        for (IEvent* handler : *handlers)
            tasks->List.push_back(static_cast<AEvent<T>&>(*handler).Handle(scene, a));
        // Handle never fails, and every task is already running, so waiting on them in turn ends exactly
        // when the slowest does.
        for (async::Task<>& task : tasks->List)
            co_await std::move(task);
    }

    /// The handlers of the event record type `eventType`, in registration order, or null.
    [[nodiscard]] const std::vector<IEvent*>* EventsOf(const TypeInfo& eventType) const {
        const uint32_t index = eventType.Index();
        return index < allEvents_.size() && !allEvents_[index].empty() ? &allEvents_[index] : nullptr;
    }

    /// The handler classes of the event record type `eventType`, in the order they run (empty for none).
    [[nodiscard]] std::vector<const TypeInfo*> HandlerTypesOf(const TypeInfo& eventType) const;

    /// Calls the handler bound to `A` and `type`; fails with "Invoke error: {0}" when no handler takes `A`
    /// and with "Invoke error: {0} {1}" when none has the key. Handler failures pass to the caller.
    template <class A> void Invoke(int32_t type, const A& args) {
        static_cast<AInvokeHandler<A>&>(FindInvoke(TypeOf<A>(), type)).Handle(args);
    }

    /// Number of instance ids waiting in one per-frame queue.
    [[nodiscard]] size_t QueuedCount(InstanceQueueIndex index) const {
        return queues_[static_cast<size_t>(index)].size();
    }

    /// The slot table `Table` of the class list last handed to AddTypes; an empty table when no registration
    /// filled any slot of it.
    template <class Table> [[nodiscard]] const Table& Slots() const {
        if (const Table* table = classes_.FindSlots<Table>()) return *table;
        static const Table empty;
        return empty;
    }

    /// The systems of `entityType` filed under `systemType`, or null.
    [[nodiscard]] const std::vector<ISystemType*>* SystemsOf(const TypeInfo& entityType,
                                                             const TypeInfo& systemType) const;

private:
    struct OneTypeSystems {
        UnOrderMultiMap<const TypeInfo*, ISystemType*> Map;
        // What each instance queue runs on the class, in registration order, so that a pass looks up no
        // map; an empty list keeps the class's instances out of that queue.
        std::array<std::vector<ISystemType*>, 3> Queued;
    };

    IInvoke& FindInvoke(const TypeInfo& argumentType, int32_t type) const;
    template <class Interface> void RunQueue(InstanceQueueIndex index);

    std::vector<std::unique_ptr<ISystemType>> systems_;
    std::vector<std::unique_ptr<OneTypeSystems>> typeSystems_; // by the entity class's TypeInfo index
    std::vector<std::unique_ptr<IEvent>> eventHandlers_;
    std::vector<std::vector<IEvent*>> allEvents_; // by the event record's TypeInfo index
    std::vector<std::unique_ptr<IInvoke>> invokeHandlers_;
    std::unordered_map<const TypeInfo*, std::unordered_map<int32_t, IInvoke*>> allInvokes_;
    std::array<std::deque<int64_t>, 3> queues_;
    ClassList classes_;
};

} // namespace framework
