#pragma once

// Lifecycle systems: small stateless classes that carry the awake, destroy, deserialize and per-frame code
// of one entity class. A concrete system derives from one of the generic bases at the bottom and is listed
// in its subsystem's registration list; the event system files it under its entity class and interface.

#include <cstdint>

#include "game/framework/TypeOf.h"

namespace framework {

class Entity;

enum class InstanceQueueIndex : int8_t { None = -1, Update = 0, LateUpdate = 1, Load = 2, Max = 3 };

class ISystemType {
public:
    virtual ~ISystemType() = default;
    /// The entity class the system serves.
    [[nodiscard]] virtual const TypeInfo& Type() const = 0;
    /// The system interface it is filed under.
    [[nodiscard]] virtual const TypeInfo& SystemType() const = 0;
    [[nodiscard]] virtual InstanceQueueIndex GetInstanceQueueIndex() const = 0;
};

/// Awake with zero to four extra arguments; systems match by exactly these types.
template <class... A> class IAwakeSystem : public ISystemType {
    static_assert(sizeof...(A) <= 4, "awake takes at most four arguments");

public:
    virtual void Run(Entity& entity, const A&... args) = 0;
};

/// The interfaces of the one-argument systems, told apart by their tag.
template <class Tag> class IEntitySystem : public ISystemType {
public:
    virtual void Run(Entity& entity) = 0;
};

struct DestroyTag;
struct DeserializeTag;
struct UpdateTag;
struct LateUpdateTag;
struct LoadTag;
using IDestroySystem = IEntitySystem<DestroyTag>;
using IDeserializeSystem = IEntitySystem<DeserializeTag>;
using IUpdateSystem = IEntitySystem<UpdateTag>;
using ILateUpdateSystem = IEntitySystem<LateUpdateTag>;
using ILoadSystem = IEntitySystem<LoadTag>;

namespace detail {

template <class T, class Interface, InstanceQueueIndex Queue> class SystemBase : public Interface {
public:
    [[nodiscard]] const TypeInfo& Type() const final { return TypeOf<T>(); }
    [[nodiscard]] const TypeInfo& SystemType() const final { return TypeOf<Interface>(); }
    [[nodiscard]] InstanceQueueIndex GetInstanceQueueIndex() const final { return Queue; }
};

} // namespace detail

template <class T, class... A>
class AwakeSystem : public detail::SystemBase<T, IAwakeSystem<A...>, InstanceQueueIndex::None> {
public:
    void Run(Entity& entity, const A&... args) final { Awake(static_cast<T&>(entity), args...); }

protected:
    virtual void Awake(T& self, const A&... args) = 0;
};

template <class T> class DestroySystem : public detail::SystemBase<T, IDestroySystem, InstanceQueueIndex::None> {
public:
    void Run(Entity& entity) final { Destroy(static_cast<T&>(entity)); }

protected:
    virtual void Destroy(T& self) = 0;
};

template <class T>
class DeserializeSystem : public detail::SystemBase<T, IDeserializeSystem, InstanceQueueIndex::None> {
public:
    void Run(Entity& entity) final { Deserialize(static_cast<T&>(entity)); }

protected:
    virtual void Deserialize(T& self) = 0;
};

template <class T> class UpdateSystem : public detail::SystemBase<T, IUpdateSystem, InstanceQueueIndex::Update> {
public:
    void Run(Entity& entity) final { Update(static_cast<T&>(entity)); }

protected:
    virtual void Update(T& self) = 0;
};

template <class T>
class LateUpdateSystem : public detail::SystemBase<T, ILateUpdateSystem, InstanceQueueIndex::LateUpdate> {
public:
    void Run(Entity& entity) final { LateUpdate(static_cast<T&>(entity)); }

protected:
    virtual void LateUpdate(T& self) = 0;
};

template <class T> class LoadSystem : public detail::SystemBase<T, ILoadSystem, InstanceQueueIndex::Load> {
public:
    void Run(Entity& entity) final { Load(static_cast<T&>(entity)); }

protected:
    virtual void Load(T& self) = 0;
};

namespace detail {

/// Calls one filed system with the arguments packed at the call site.
using SystemCall = void (*)(ISystemType& system, Entity& entity, const void* args);

/// Runs every system of the entity's class filed under `systemType`, each in its own guard; nothing when
/// no event system is registered.
void RunSystems(Entity& entity, const TypeInfo& systemType, SystemCall call, const void* args);

} // namespace detail
} // namespace framework
