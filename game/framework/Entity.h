#pragma once

// The node of the game's object tree. An entity has children keyed by their persistent Id and components
// keyed by their exact class (one per class); both enumerate in insertion order. Parents own what hangs
// under them; everything else refers to an entity through EntityRef, which reads null once it is disposed.
// Entities are built by default-initialisation, so every member of an entity class has an initializer.
//
// Sections: status flags; Entity (state, attaching, creating, finding, removing, disposal); Create and the
// factory the save reader uses.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "game/framework/BlockAllocator.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TypeOf.h"

namespace framework {

class EntityScene;

enum class EntityStatus : uint8_t {
    None = 0,
    IsRegister = 2,  // in Root's registry of live entities
    IsComponent = 4, // a component of its parent, not a child
    IsCreated = 8,   // built by the tree, or its deserialize systems have run
    IsNew = 16,      // created in this run, not read from the save file
};

struct TypeInfoHash {
    size_t operator()(const TypeInfo* type) const { return type->Index(); }
};

using ChildMap = OrderedMap<int64_t, std::shared_ptr<Entity>>;
using ComponentMap = OrderedMap<const TypeInfo*, std::shared_ptr<Entity>, TypeInfoHash>;
/// A saved set (childrenDB, componentsDB): the entities in the order they were added.
using EntitySet = OrderedMap<const Entity*, std::shared_ptr<Entity>>;

class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    // -- State --------------------------------------------------------------------------------------------

    /// The entity's exact class.
    [[nodiscard]] const TypeInfo& Type() const { return *type_; }
    [[nodiscard]] int64_t Id() const { return id_; }
    /// Sets the persistent id; for the save reader and for entities built before they are attached.
    void SetId(int64_t id) { id_ = id; }
    /// The per-run identity: 0 before the first attach and after disposal.
    [[nodiscard]] int64_t InstanceId() const { return instanceId_; }
    [[nodiscard]] bool IsDisposed() const { return instanceId_ == 0; }
    [[nodiscard]] Entity* Parent() const { return parent_; }
    [[nodiscard]] EntityScene* Domain() const { return domain_; }

    [[nodiscard]] bool IsRegister() const { return Has(EntityStatus::IsRegister); }
    [[nodiscard]] bool IsComponent() const { return Has(EntityStatus::IsComponent); }
    [[nodiscard]] bool IsCreated() const { return Has(EntityStatus::IsCreated); }
    [[nodiscard]] bool IsNew() const { return Has(EntityStatus::IsNew); }

    /// All children by Id, in insertion order (an empty map when there are none).
    [[nodiscard]] const ChildMap& Children() const;
    /// All components by class, in insertion order (an empty map when there are none).
    [[nodiscard]] const ComponentMap& Components() const;
    /// The saved children and components; null when the set was never created.
    [[nodiscard]] const EntitySet* ChildrenDB() const { return childrenDB_.get(); }
    [[nodiscard]] const EntitySet* ComponentsDB() const { return componentsDB_.get(); }
    /// The saved sets for the save reader to fill before the entity is attached (created when absent).
    EntitySet& EnsureChildrenDB();
    EntitySet& EnsureComponentsDB();

    // -- Attaching an entity that is already built ----------------------------------------------------------

    /// Attaches this entity as a child of `parent` (fails with "cant set parent null: ", "cant set parent
    /// self: " or "cant set parent because parent domain is null: "). No awake systems run.
    void SetParent(Entity* parent);
    /// Attaches this entity as a component of `parent` under its exact class; the same failures.
    void SetComponentParent(Entity* parent);

    Entity& AddChild(const std::shared_ptr<Entity>& child);
    /// Fails with "entity already has component: " when a component of its class is present.
    Entity& AddComponent(const std::shared_ptr<Entity>& component);

    // -- Creating -------------------------------------------------------------------------------------------
    // Each form creates a `T`, attaches it and then runs the awake systems declared for exactly the types of
    // the given arguments.

    /// A child with a new persistent id.
    template <class T, class... A> T& AddChild(const A&... args);
    /// A child with the given persistent id.
    template <class T, class... A> T& AddChildWithId(int64_t id, const A&... args);
    /// A component with Id 0; fails with "entity already has component: " when a `T` is present.
    template <class T, class... A> T& AddComponent(const A&... args);
    /// The `T` component, added (and awoken with `args`) only when absent.
    template <class T, class... A> T& AddOrGetComponent(const A&... args);

    // -- Finding --------------------------------------------------------------------------------------------

    /// The component registered under exactly `T`, or null.
    template <class T> [[nodiscard]] T* GetComponent() const;
    [[nodiscard]] Entity* GetComponent(const TypeInfo& type) const;
    /// The child with `id` when it is a `T`, else null.
    template <class T = Entity> [[nodiscard]] T* GetChild(int64_t id) const;
    /// The parent when it is a `T`, else null.
    template <class T> [[nodiscard]] T* GetParent() const;
    /// The nearest `T` among the parent, its parent and so on up to the scene, else null.
    template <class T> [[nodiscard]] T* FindAncestor() const;

    // -- Removing and disposal ------------------------------------------------------------------------------

    /// Detaches and disposes `component` when it is the one registered under its class.
    void RemoveComponent(Entity& component);
    template <class T> void RemoveComponent();

    /// Tears the entity and its subtree down: destroy systems run bottom-up, components before children
    /// before the entity itself. Disposing twice is harmless.
    void Dispose();

    /// Builds an unattached `T` as the tree does (flags IsCreated and IsNew).
    template <class T> [[nodiscard]] static std::shared_ptr<T> Create();

protected:
    Entity() = default;

private:
    friend class EntityScene;
    friend class EntitySceneFactory;
    template <class T> friend std::shared_ptr<Entity> detail::ConstructEntity();

    [[nodiscard]] bool Has(EntityStatus flag) const { return (status_ & static_cast<uint8_t>(flag)) != 0; }
    void Set(EntityStatus flag, bool on) {
        const auto bit = static_cast<uint8_t>(flag);
        status_ = static_cast<uint8_t>(on ? (status_ | bit) : (status_ & ~bit));
    }

    void CheckBuilt() const;
    void CheckParent(const Entity* parent) const;
    void SetDomain(EntityScene* domain);
    void SetRegister(bool on);
    /// `self` is the caller's owner of this entity when it has one at hand, else null.
    void Attach(Entity* parent, bool asComponent, std::shared_ptr<Entity> self);
    void MoveSavedIntoLive(bool asComponents);
    template <class Map> void PropagateDomain(Map* members);
    template <class Map> void DisposeMembers(std::unique_ptr<Map>& members, std::unique_ptr<EntitySet>& saved);
    [[nodiscard]] std::string KeyText(bool asComponent) const;
    void DetachFromParent();
    template <class Map>
    void RemoveFrom(std::unique_ptr<Map>& map, std::unique_ptr<EntitySet>& saved, const typename Map::Key& key,
                    Entity& entity);
    void RemoveFromChildren(Entity& child);
    void RemoveFromComponents(Entity& component);
    void ThrowIfHasComponent(const TypeInfo& type) const;
    template <class T> T& Adopt(std::shared_ptr<T> entity, bool asComponent);

    const TypeInfo* type_ = nullptr;
    std::unique_ptr<EntitySet> componentsDB_;
    std::unique_ptr<ComponentMap> components_;
    std::unique_ptr<EntitySet> childrenDB_;
    std::unique_ptr<ChildMap> children_;
    int64_t instanceId_ = 0;
    int64_t id_ = 0;
    Entity* parent_ = nullptr;
    EntityScene* domain_ = nullptr;
    uint8_t status_ = 0;
};

namespace detail {

// Not value-initialised: zeroing the whole object before its constructor runs would cost a save load a
// tenth of its time.
template <class T> std::shared_ptr<Entity> ConstructEntity() {
    auto entity = std::allocate_shared_for_overwrite<T>(BlockAllocator<T>{});
    entity->type_ = &TypeOf<T>();
    return entity;
}

/// New persistent id from the registered IdGenerator.
int64_t NewPersistentId();

} // namespace detail

/// Runs the awake systems of `entity`'s class declared for exactly the argument types `A...`.
template <class... A> void RunAwake(Entity& entity, const A&... args) {
    const std::tuple<const A&...> packed(args...);
    detail::RunSystems(
        entity, TypeOf<IAwakeSystem<A...>>(),
        [](ISystemType& system, Entity& target, const void* packedArgs) {
            std::apply([&](const A&... unpacked) { static_cast<IAwakeSystem<A...>&>(system).Run(target, unpacked...); },
                       *static_cast<const std::tuple<const A&...>*>(packedArgs));
        },
        &packed);
}

template <class T> bool IsA(const Entity& entity) {
    if constexpr (std::is_same_v<T, Entity>) {
        return true;
    } else {
        return &entity.Type() == &TypeOf<T>();
    }
}

template <class T> std::shared_ptr<T> Entity::Create() {
    static_assert(std::is_base_of_v<Entity, T>, "entities derive from Entity");
    auto entity = std::static_pointer_cast<T>(detail::ConstructEntity<T>());
    entity->Set(EntityStatus::IsCreated, true);
    entity->Set(EntityStatus::IsNew, true);
    return entity;
}

template <class T> T& Entity::Adopt(std::shared_ptr<T> entity, bool asComponent) {
    T& adopted = *entity;
    adopted.Attach(this, asComponent, std::move(entity));
    return adopted;
}

template <class T, class... A> T& Entity::AddChild(const A&... args) {
    auto child = Create<T>();
    child->SetId(detail::NewPersistentId());
    T& added = Adopt(std::move(child), false);
    RunAwake(added, args...);
    return added;
}

template <class T, class... A> T& Entity::AddChildWithId(int64_t id, const A&... args) {
    auto child = Create<T>();
    child->SetId(id);
    T& added = Adopt(std::move(child), false);
    RunAwake(added, args...);
    return added;
}

template <class T, class... A> T& Entity::AddComponent(const A&... args) {
    ThrowIfHasComponent(TypeOf<T>());
    T& added = Adopt(Create<T>(), true);
    RunAwake(added, args...);
    return added;
}

template <class T, class... A> T& Entity::AddOrGetComponent(const A&... args) {
    if (T* present = GetComponent<T>()) return *present;
    return AddComponent<T>(args...);
}

template <class T> T* Entity::GetComponent() const {
    return static_cast<T*>(GetComponent(TypeOf<T>()));
}

template <class T> T* Entity::GetChild(int64_t id) const {
    if (!children_) return nullptr;
    const std::shared_ptr<Entity>* child = children_->Find(id);
    return child && IsA<T>(**child) ? static_cast<T*>(child->get()) : nullptr;
}

template <class T> T* Entity::GetParent() const {
    return parent_ && IsA<T>(*parent_) ? static_cast<T*>(parent_) : nullptr;
}

template <class T> T* Entity::FindAncestor() const {
    // A scene without a parent is its own parent, which ends the walk.
    for (Entity* up = parent_; up; up = up->parent_ == up ? nullptr : up->parent_) {
        if (IsA<T>(*up)) return static_cast<T*>(up);
    }
    return nullptr;
}

template <class T> void Entity::RemoveComponent() {
    if (IsDisposed()) return;
    if (Entity* component = GetComponent(TypeOf<T>())) RemoveComponent(*component);
}

} // namespace framework
