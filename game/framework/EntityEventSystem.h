#pragma once

// The event system: turns the class list into behaviour. It runs the lifecycle systems of an entity when
// the tree asks (awake with typed arguments, destroy, deserialize), keeps the per-frame queues of instance
// ids and runs the update and late-update systems once per frame, and invokes the handler bound to an
// argument type and an integer key.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/framework/AInvokeHandler.h"
#include "game/framework/ClassList.h"
#include "game/framework/Entity.h"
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

    template <class... A>
    void Awake(Entity& entity, const A&... args) {
        RunAwake(entity, args...);
    }
    void Destroy(Entity& entity);
    void Deserialize(Entity& entity);

    /// The update systems of every queued live entity, each in its own guard.
    void Update() override;
    void LateUpdate() override;
    void Load();

    /// Calls the handler bound to `A` and `type`; fails with "Invoke error: {0}" when no handler takes `A`
    /// and with "Invoke error: {0} {1}" when none has the key. Handler failures pass to the caller.
    template <class A>
    void Invoke(int32_t type, const A& args) {
        static_cast<AInvokeHandler<A>&>(FindInvoke(TypeOf<A>(), type)).Handle(args);
    }

    /// The systems of `entityType` filed under `systemType`, or null.
    [[nodiscard]] const std::vector<ISystemType*>* SystemsOf(const TypeInfo& entityType,
                                                             const TypeInfo& systemType) const;

private:
    struct OneTypeSystems {
        UnOrderMultiMap<const TypeInfo*, ISystemType*> Map;
        std::array<bool, 3> QueueFlag{};
    };

    IInvoke& FindInvoke(const TypeInfo& argumentType, int32_t type) const;
    template <class Interface>
    void RunQueue(InstanceQueueIndex index);

    std::vector<std::unique_ptr<ISystemType>> systems_;
    std::vector<std::unique_ptr<OneTypeSystems>> typeSystems_;  // by the entity class's TypeInfo index
    std::vector<std::unique_ptr<IInvoke>> invokeHandlers_;
    std::unordered_map<const TypeInfo*, std::unordered_map<int32_t, IInvoke*>> allInvokes_;
    std::array<std::deque<int64_t>, 3> queues_;
};

}  // namespace framework
