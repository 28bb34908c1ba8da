#include "game/framework/engine/SceneObjectHelpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Scene.h"

namespace framework {

scene::SceneObject* SceneObjectExtension::FindWithName(std::span<scene::SceneObject* const> objects,
                                                       std::string_view name) {
    for (scene::SceneObject* object : objects) {
        if (object && object->Name() == name) return object;
    }
    return nullptr;
}

void TransformExtension::ResetLocal(scene::Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
}

void TransformExtension::Follow(scene::Transform* transform, const scene::Transform* target, float speed,
                                float deltaTime) {
    if (!transform || !target) return;
    const scene::Vec3 from = transform->Position();
    const scene::Vec3 offset = target->Position() - from;
    if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < 9.9999994e-11f) return;
    const float t = std::clamp(speed * deltaTime, 0.0f, 1.0f);
    transform->SetPosition(from + offset * t);
}

scene::Transform& TransformExtension::Clear(scene::Transform& transform) {
    scene::SceneObject& owner = transform.Owner();
    // Destroy only marks the children, so the walk sees them all.
    for (size_t i = 0; i < owner.ChildCount(); ++i)
        owner.GetScene().Destroy(owner.Child(i));
    return transform;
}

void TransformExtension::SortBySiblingIndex(std::span<scene::SceneObject*> objects) {
    // Ordered by (present, index), which agrees with TransformSort wherever that comparer is consistent;
    // the comparer itself calls two different objects of one index each smaller than the other, which no
    // sort may be given.
    std::stable_sort(objects.begin(), objects.end(), [](const scene::SceneObject* a, const scene::SceneObject* b) {
        if (!a || !b) return !a && b;
        return a->SiblingIndex() < b->SiblingIndex();
    });
}

bool Vector3Extension::IsNan(scene::Vec3 v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

int TransformSort::Compare(const scene::SceneObject* a, const scene::SceneObject* b) const {
    if (a == b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    return a->SiblingIndex() > b->SiblingIndex() ? 1 : -1;
}

} // namespace framework
