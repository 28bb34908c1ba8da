#include "game/framework/Entity.h"

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/Root.h"

namespace framework {
namespace {

const ChildMap kNoChildren;
const ComponentMap kNoComponents;

std::string ClassName(const Entity& entity) {
    return std::string(entity.Type().ShortName());
}

// `message` followed by the class names; out of line, so that building it costs the checks on every attach
// no register saves.
[[noreturn, gnu::noinline]] void ThrowNamed(const char* message, const Entity& entity, const Entity* other = nullptr) {
    std::string text = message + ClassName(entity);
    if (other) text += " " + ClassName(*other);
    throw std::runtime_error(text);
}

template <class Map> Map& Ensure(std::unique_ptr<Map>& map) {
    if (!map) map = PoolFetch<Map>();
    return *map;
}

// An emptied map goes back to the pool at once, so an entity without children or components holds none;
// one that a walk is still running over (lifecycle code reaching back into the tree) stays, emptied.
template <class Map> void Release(std::unique_ptr<Map>& map) {
    map->Clear();
    if (!map->IsWalking()) PoolRecycle(std::move(map));
}

} // namespace

int64_t detail::NewPersistentId() {
    return IdGenerator::Instance()->GenerateId();
}

// An entity dropped while still registered (never disposed) must not stay behind in the registry that the
// per-frame queues and the handles read.
Entity::~Entity() {
    if (!IsRegister()) return;
    Root* root = Root::Instance();
    if (root && root->Get(instanceId_) == this) root->Remove(instanceId_);
}

const ChildMap& Entity::Children() const {
    return children_ ? *children_ : kNoChildren;
}
const ComponentMap& Entity::Components() const {
    return components_ ? *components_ : kNoComponents;
}
EntitySet& Entity::EnsureChildrenDB() {
    return Ensure(childrenDB_);
}
EntitySet& Entity::EnsureComponentsDB() {
    return Ensure(componentsDB_);
}

void Entity::CheckBuilt() const {
    // Without its type an entity could not be keyed, named or dispatched on.
    if (!type_) throw std::logic_error("an entity is built with Entity::Create or TypeInfo::Construct");
}

void Entity::CheckParent(const Entity* parent) const {
    CheckBuilt();
    if (!parent) ThrowNamed("cant set parent null: ", *this);
    if (parent == this) ThrowNamed("cant set parent self: ", *this);
    // A parent being disposed still has its domain until its own destroy systems have run; what joined it
    // then would outlive it, registered and queued.
    if (!parent->Domain() || parent->IsDisposed())
        ThrowNamed("cant set parent because parent domain is null: ", *this, parent);
}

void Entity::SetParent(Entity* parent) {
    Attach(parent, false, nullptr);
}

void Entity::SetComponentParent(Entity* parent) {
    Attach(parent, true, nullptr);
}

void Entity::Attach(Entity* parent, bool asComponent, std::shared_ptr<Entity> self) {
    CheckParent(parent);
    if (parent_ == parent) return;
    // The old parent may hold the only owner.
    if (!self) self = shared_from_this();
    if (parent_) {
        // Checked before detaching, so a refused move leaves the entity where it was.
        if (asComponent ? parent->components_ && parent->components_->Contains(type_)
                        : parent->children_ && parent->children_->Contains(id_)) {
            ThrowDuplicateKey(KeyText(asComponent));
        }
        DetachFromParent();
    }
    // Every copy of an owner updates its count: copy one only for the saved set.
    std::shared_ptr<Entity> saved = type_->IsSerializeToEntity() ? self : nullptr;
    // A refused insert finds the key present, so it leaves no empty map behind, and it keeps `self`.
    const bool added = asComponent ? Ensure(parent->components_).Insert(type_, std::move(self))
                                   : Ensure(parent->children_).Insert(id_, std::move(self));
    if (!added) ThrowDuplicateKey(KeyText(asComponent));
    if (saved) Ensure(asComponent ? parent->componentsDB_ : parent->childrenDB_).Insert(this, std::move(saved));
    parent_ = parent;
    Set(EntityStatus::IsComponent, asComponent);
    SetDomain(parent->domain_);
}

Entity& Entity::AddChild(const std::shared_ptr<Entity>& child) {
    child->SetParent(this);
    return *child;
}

Entity& Entity::AddComponent(const std::shared_ptr<Entity>& component) {
    component->CheckBuilt();
    ThrowIfHasComponent(component->Type());
    component->SetComponentParent(this);
    return *component;
}

std::string Entity::KeyText(bool asComponent) const {
    return asComponent ? std::string(type_->FullName()) : std::to_string(id_);
}

void Entity::ThrowIfHasComponent(const TypeInfo& type) const {
    if (components_ && components_->Contains(&type)) {
        throw std::runtime_error("entity already has component: " + std::string(type.FullName()));
    }
}

void Entity::SetDomain(EntityScene* domain) {
    if (!domain) ThrowNamed("domain cant set null: ", *this);
    if (domain == domain_) return;
    const bool hadDomain = domain_ != nullptr;
    domain_ = domain;
    if (!hadDomain) {
        instanceId_ = IdGenerator::Instance()->GenerateInstanceId();
        SetRegister(true);
        if (componentsDB_) MoveSavedIntoLive(true);
        if (childrenDB_) MoveSavedIntoLive(false);
    }
    PropagateDomain(children_.get());
    PropagateDomain(components_.get());
    if (!IsCreated()) {
        Set(EntityStatus::IsCreated, true);
        if (EntityEventSystem* events = EntityEventSystem::Instance()) events->Deserialize(*this);
    }
}

// Only entities read from the save file arrive with saved members (nothing attaches to an entity before it
// has a domain): they move into the live maps.
void Entity::MoveSavedIntoLive(bool asComponents) {
    EntitySet& saved = asComponents ? *componentsDB_ : *childrenDB_;
    saved.ForEach([&](const Entity*, const std::shared_ptr<Entity>& member) {
        member->Set(EntityStatus::IsComponent, asComponents);
        const bool added = asComponents ? Ensure(components_).Insert(member->type_, member)
                                        : Ensure(children_).Insert(member->id_, member);
        if (!added) ThrowDuplicateKey(member->KeyText(asComponents));
        member->parent_ = this;
    });
}

template <class Map> void Entity::PropagateDomain(Map* members) {
    if (!members) return;
    // Deserialize systems run inside this walk and may change the map: each visit holds its entity.
    members->ForEach([&](const auto&, const std::shared_ptr<Entity>& member) {
        const std::shared_ptr<Entity> keep = member;
        keep->SetDomain(domain_);
    });
}

void Entity::SetRegister(bool on) {
    if (IsRegister() == on) return;
    Set(EntityStatus::IsRegister, on);
    Root* root = Root::Instance();
    if (on) {
        if (root) root->Add(*this);
        if (EntityEventSystem* events = EntityEventSystem::Instance()) events->RegisterSystem(*this);
    } else if (root) {
        root->Remove(instanceId_);
    }
}

void Entity::DetachFromParent() {
    if (!parent_) return;
    if (IsComponent()) {
        parent_->RemoveFromComponents(*this);
    } else {
        parent_->RemoveFromChildren(*this);
    }
}

template <class Map>
void Entity::RemoveFrom(std::unique_ptr<Map>& map, std::unique_ptr<EntitySet>& saved, const typename Map::Key& key,
                        Entity& entity) {
    if (!map) return;
    map->Erase(key);
    if (map->Empty()) Release(map);
    if (entity.type_->IsSerializeToEntity() && saved) {
        saved->Erase(&entity);
        // Sets read from the save file were never the pool's.
        if (saved->Empty() && IsNew()) Release(saved);
    }
}

void Entity::RemoveFromChildren(Entity& child) {
    RemoveFrom(children_, childrenDB_, child.id_, child);
}

void Entity::RemoveFromComponents(Entity& component) {
    RemoveFrom(components_, componentsDB_, component.type_, component);
}

Entity* Entity::GetComponent(const TypeInfo& type) const {
    if (!components_) return nullptr;
    const std::shared_ptr<Entity>* component = components_->Find(&type);
    return component ? component->get() : nullptr;
}

void Entity::RemoveComponent(Entity& component) {
    if (IsDisposed() || !components_) return;
    const std::shared_ptr<Entity>* registered = components_->Find(component.type_);
    if (!registered || (*registered)->instanceId_ != component.instanceId_) return;
    const std::shared_ptr<Entity> keep = *registered;
    RemoveFromComponents(*keep);
    keep->Dispose();
}

template <class Map> void Entity::DisposeMembers(std::unique_ptr<Map>& members, std::unique_ptr<EntitySet>& saved) {
    if (!members) return;
    members->ForEach([](const auto&, const std::shared_ptr<Entity>& member) { member->Dispose(); });
    Release(members);
    if (saved) {
        saved->Clear();
        if (IsNew()) Release(saved);
    }
}

void Entity::Dispose() {
    if (instanceId_ == 0) return;
    // Removing this entity from a live parent's maps may drop its last owner: stay alive to the end. Under a
    // parent that is being disposed, the parent's maps hold this entity until its walk is over.
    std::shared_ptr<Entity> self;
    if (parent_ && parent_->instanceId_ != 0) self = weak_from_this().lock();
    SetRegister(false);
    instanceId_ = 0;

    DisposeMembers(components_, componentsDB_);
    DisposeMembers(children_, childrenDB_);
    if (type_->IsDestroy()) {
        if (EntityEventSystem* events = EntityEventSystem::Instance()) events->Destroy(*this);
    }
    domain_ = nullptr;
    if (parent_ && parent_->instanceId_ != 0) {
        if (IsComponent()) {
            parent_->RemoveComponent(*this);
        } else {
            parent_->RemoveFromChildren(*this);
        }
    }
    parent_ = nullptr;
    status_ = static_cast<uint8_t>(EntityStatus::None);
}

} // namespace framework
