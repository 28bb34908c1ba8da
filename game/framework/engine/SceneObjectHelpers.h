#pragma once

// Small utilities over scene objects and transforms: lookup by name, add-or-get of a component, resetting
// and following transforms, clearing children, and ordering objects by their sibling index.

#include <span>
#include <string_view>

#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace framework {

namespace SceneObjectExtension {

/// The first object of `objects` named exactly `name`, or null.
[[nodiscard]] scene::SceneObject* FindWithName(std::span<scene::SceneObject* const> objects, std::string_view name);

/// The object's component of exactly type `T`, added when it has none.
template <class T> T& AddOrGetComponent(scene::SceneObject& obj) {
    if (T* present = obj.GetComponent<T>()) return *present;
    return obj.AddComponent<T>();
}

template <class T> T& AddOrGetComponent(const scene::Component& component) {
    return AddOrGetComponent<T>(component.Owner());
}

} // namespace SceneObjectExtension

namespace TransformExtension {

/// Local position (0, 0, 0) and local rotation the identity; the scale stays.
void ResetLocal(scene::Transform& transform);

/// Moves the transform's position towards the target's by the fraction `speed * deltaTime` (clamped to
/// [0, 1]); nothing when either is missing or the two are already (almost) in one place.
void Follow(scene::Transform* transform, const scene::Transform* target, float speed, float deltaTime);

/// Destroys the object of every child (at the end of the frame); returns `transform`.
scene::Transform& Clear(scene::Transform& transform);

/// Orders the objects by their sibling index, missing ones first; objects of equal index keep their order.
void SortBySiblingIndex(std::span<scene::SceneObject*> objects);

} // namespace TransformExtension

namespace Vector3Extension {

[[nodiscard]] bool IsNan(scene::Vec3 v);

} // namespace Vector3Extension

/// The comparer of objects by sibling index: 0 for the same object (or two missing ones), -1 when only `a`
/// is missing, 1 when only `b` is; otherwise 1 when `a`'s index is the greater, else -1.
struct TransformSort {
    [[nodiscard]] int Compare(const scene::SceneObject* a, const scene::SceneObject* b) const;
};

} // namespace framework
