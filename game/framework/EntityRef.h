#pragma once

// A weak handle to an entity: it reads null once the entity is disposed (or was never attached), and never
// touches freed memory. Code that resumes after a wait re-reads its handles before touching anything.

#include <cstdint>
#include <memory>
#include <utility>

#include "game/framework/Entity.h"

namespace framework {

template <class T> class EntityRef {
public:
    EntityRef() = default;
    // Implicit: a handle is made wherever an entity is handed over.
    EntityRef(T* entity) : entity_(entity), instanceId_(entity ? entity->InstanceId() : 0) {
        if (entity) owner_ = entity->weak_from_this();
    }
    EntityRef(T& entity) : EntityRef(&entity) {}

    /// The entity while it is the live entity the handle was made from, else null.
    [[nodiscard]] T* Get() const {
        if (instanceId_ == 0 || owner_.expired() || entity_->InstanceId() != instanceId_) return nullptr;
        return entity_;
    }
    /// Shares ownership while live, to keep the object while a caller works on it across a wait.
    [[nodiscard]] std::shared_ptr<T> Lock() const {
        std::shared_ptr<Entity> owner = owner_.lock();
        if (!owner || owner->InstanceId() != instanceId_ || instanceId_ == 0) return nullptr;
        return std::shared_ptr<T>(std::move(owner), entity_);
    }

    [[nodiscard]] T* operator->() const { return Get(); }
    /// Only for a handle known to be live.
    [[nodiscard]] T& operator*() const { return *Get(); }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] int64_t InstanceId() const { return instanceId_; }

    friend bool operator==(const EntityRef& a, const EntityRef& b) { return a.instanceId_ == b.instanceId_; }

private:
    std::weak_ptr<Entity> owner_;
    T* entity_ = nullptr;
    int64_t instanceId_ = 0;
};

} // namespace framework
