/*
 * Derives world values from the local ones by walking up the parent chain on each call. Nothing is
 * cached, so a read costs one step per ancestor. The setters take a world value, convert it into
 * the parent's space and store only the local result.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace scene {

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? &parent->GetTransform() : nullptr;
}

Affine Transform::LocalToWorld() const {
    Affine world = LocalMatrix();
    for (const Transform* p = ParentTransform(); p; p = p->ParentTransform())
        world = p->LocalMatrix() * world;
    return world;
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

Quat Transform::Rotation() const {
    Quat world = localRotation_;
    for (const Transform* p = ParentTransform(); p; p = p->ParentTransform())
        world = p->localRotation_ * world;
    return world;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentTransform();
    // Rotation composes as parent * local, so the inverse goes on the left. With the parent at 90
    // degrees and a target of 120 about the same axis, 30 is stored.
    localRotation_ = parent ? parent->Rotation().Inverse() * rotation : rotation;
}

Vec3 Transform::LossyScale() const {
    Vec3 world = localScale_;
    for (const Transform* p = ParentTransform(); p; p = p->ParentTransform())
        world = Scale(p->localScale_, world);
    return world;
}

} // namespace scene
