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

template <class Map> Map& Ensure(std::unique_ptr<Map>& map) {
    if (!map) map = PoolFetch<Map>();
    return *map;
}

// An emptied map goes back to the pool at once, so an entity without children or components holds none.
template <class Map> void Release(std::unique_ptr<Map>& map) {
    map->Clear();
    PoolRecycle(std::move(map));
}

} // namespace

int64_t detail::NewPersistentId() {
    return IdGenerator::Instance()->GenerateId();
}

Entity::~Entity() = default;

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

void Entity::CheckParent(const Entity* parent) const {
    if (!parent) throw std::runtime_error("cant set parent null: " + ClassName(*this));
    if (parent == this) throw std::runtime_error("cant set parent self: " + ClassName(*this));
    if (!parent->Domain()) {
        throw std::runtime_error("cant set parent because parent domain is null: " + ClassName(*this) + " " +
                                 ClassName(*parent));
    }
}

void Entity::SetParent(Entity* parent) {
    CheckParent(parent);
    if (parent_ == parent) return;
    // The old parent may hold the only owner.
    std::shared_ptr<Entity> self = shared_from_this();
    // Checked before detaching, so a refused attach leaves the entity where it was.
    if (parent->children_ && parent->children_->Contains(id_)) ThrowDuplicateKey(std::to_string(id_));
    DetachFromParent();
    if (type_->IsSerializeToEntity()) Ensure(parent->childrenDB_).Insert(this, self);
    Ensure(parent->children_).Insert(id_, std::move(self));
    parent_ = parent;
    Set(EntityStatus::IsComponent, false);
    SetDomain(parent->domain_);
}

void Entity::SetComponentParent(Entity* parent) {
    CheckParent(parent);
    if (parent_ == parent) return;
    // The old parent may hold the only owner.
    std::shared_ptr<Entity> self = shared_from_this();
    if (parent->components_ && parent->components_->Contains(type_)) {
        ThrowDuplicateKey(std::string(type_->FullName()));
    }
    DetachFromParent();
    if (type_->IsSerializeToEntity()) Ensure(parent->componentsDB_).Insert(this, self);
    Ensure(parent->components_).Insert(type_, std::move(self));
    parent_ = parent;
    Set(EntityStatus::IsComponent, true);
    SetDomain(parent->domain_);
}

Entity& Entity::AddChild(const std::shared_ptr<Entity>& child) {
    child->SetParent(this);
    return *child;
}

Entity& Entity::AddComponent(const std::shared_ptr<Entity>& component) {
    ThrowIfHasComponent(component->Type());
    component->SetComponentParent(this);
    return *component;
}

void Entity::ThrowIfHasComponent(const TypeInfo& type) const {
    if (components_ && components_->Contains(&type)) {
        throw std::runtime_error("entity already has component: " + std::string(type.FullName()));
    }
}

void Entity::SetDomain(EntityScene* domain) {
    if (!domain) throw std::runtime_error("domain cant set null: " + ClassName(*this));
    if (domain == domain_) return;
    const bool hadDomain = domain_ != nullptr;
    domain_ = domain;
    if (!hadDomain) {
        instanceId_ = IdGenerator::Instance()->GenerateInstanceId();
        SetRegister(true);
        // Only entities read from the save file arrive with saved members: move them into the live maps.
        if (componentsDB_) {
            componentsDB_->ForEach([&](const Entity*, const std::shared_ptr<Entity>& component) {
                component->Set(EntityStatus::IsComponent, true);
                if (!Ensure(components_).Insert(component->type_, component)) {
                    ThrowDuplicateKey(std::string(component->type_->FullName()));
                }
                component->parent_ = this;
            });
        }
        if (childrenDB_) {
            childrenDB_->ForEach([&](const Entity*, const std::shared_ptr<Entity>& child) {
                child->Set(EntityStatus::IsComponent, false);
                if (!Ensure(children_).Insert(child->id_, child)) ThrowDuplicateKey(std::to_string(child->id_));
                child->parent_ = this;
            });
        }
    }
    if (children_)
        children_->ForEach([&](int64_t, const std::shared_ptr<Entity>& child) { child->SetDomain(domain_); });
    if (components_) {
        components_->ForEach(
            [&](const TypeInfo*, const std::shared_ptr<Entity>& component) { component->SetDomain(domain_); });
    }
    if (!IsCreated()) {
        Set(EntityStatus::IsCreated, true);
        if (EntityEventSystem* events = EntityEventSystem::Instance()) events->Deserialize(*this);
    }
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

void Entity::RemoveFromChildren(Entity& child) {
    if (!children_) return;
    children_->Erase(child.id_);
    if (children_->Empty()) Release(children_);
    if (child.type_->IsSerializeToEntity() && childrenDB_) {
        childrenDB_->Erase(&child);
        if (childrenDB_->Empty() && IsNew()) Release(childrenDB_);
    }
}

void Entity::RemoveFromComponents(Entity& component) {
    if (!components_) return;
    components_->Erase(component.type_);
    if (components_->Empty()) Release(components_);
    if (component.type_->IsSerializeToEntity() && componentsDB_) {
        componentsDB_->Erase(&component);
        if (componentsDB_->Empty() && IsNew()) Release(componentsDB_);
    }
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

void Entity::Dispose() {
    if (instanceId_ == 0) return;
    // Removing this entity from its parent's maps may drop the last owner; stay alive to the end.
    const std::shared_ptr<Entity> self = weak_from_this().lock();
    SetRegister(false);
    instanceId_ = 0;

    if (components_) {
        components_->ForEach([](const TypeInfo*, const std::shared_ptr<Entity>& component) { component->Dispose(); });
        Release(components_);
        if (componentsDB_) {
            componentsDB_->Clear();
            if (IsNew()) Release(componentsDB_);
        }
    }
    if (children_) {
        children_->ForEach([](int64_t, const std::shared_ptr<Entity>& child) { child->Dispose(); });
        Release(children_);
        if (childrenDB_) {
            childrenDB_->Clear();
            if (IsNew()) Release(childrenDB_);
        }
    }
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
