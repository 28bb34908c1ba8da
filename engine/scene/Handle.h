#pragma once

// Weak handles to scene objects and components. Everything outside the tree refers to objects and
// components through a Ref, which reads as null once its target is destroyed; a slot table with
// generations makes that check one indexed load, with no allocation per object.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/scene/Fwd.h"

namespace scene {
namespace detail {

struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 is never issued: the null handle

    friend constexpr bool operator==(HandleId a, HandleId b) = default;
};

struct HandleSlot {
    void* target = nullptr;
    uint32_t generation = 1;
};

std::vector<HandleSlot>& HandleSlots();
[[nodiscard]] HandleId AcquireHandle(void* target);
void ReleaseHandle(HandleId id);

[[nodiscard]] inline void* ResolveHandle(HandleId id) {
    const std::vector<HandleSlot>& slots = HandleSlots();
    if (id.index >= slots.size() || slots[id.index].generation != id.generation) return nullptr;
    return slots[id.index].target;
}

} // namespace detail

/// A weak handle to a scene object (Ref<SceneObject>, alias ObjectRef) or to a component of any type.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* target) : id_(target ? target->Handle() : detail::HandleId{}) {} // NOLINT: converting by design

    /// The target, or null once it has been destroyed.
    [[nodiscard]] T* Get() const {
        void* target = detail::ResolveHandle(id_);
        if constexpr (std::is_same_v<std::remove_const_t<T>, SceneObject>) {
            return static_cast<T*>(target);
        } else {
            return static_cast<T*>(static_cast<Component*>(target));
        }
    }
    [[nodiscard]] T* operator->() const { return Get(); }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

private:
    detail::HandleId id_;
};

} // namespace scene
