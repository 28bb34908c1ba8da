#pragma once

// The placement of a scene object: local position, rotation and scale relative to its parent, and the
// world values derived from the chain of parents. World values are computed when asked for, so moving
// an object costs nothing until someone reads a world value below it. Specialised transforms (the UI's
// rect transform) derive from this class and carry their own type tag.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace scene {

class Transform {
public:
    Transform() : Transform(TypeOf<Transform>()) {}
    virtual ~Transform() = default;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] ComponentType Type() const { return type_; }
    [[nodiscard]] SceneObject& Owner() const { return *owner_; }
    /// False only while a specialised transform is being built, before its object exists.
    [[nodiscard]] bool HasOwner() const { return owner_ != nullptr; }
    /// A detached copy with the same local values.
    [[nodiscard]] virtual std::unique_ptr<Transform> Clone() const {
        return std::unique_ptr<Transform>(new Transform(*this));
    }

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    [[nodiscard]] Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation) { localRotation_ = rotation; }
    [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 position);
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales up the chain; exact while no parent combines rotation with uneven scale.
    [[nodiscard]] Vec3 LossyScale() const;

    [[nodiscard]] Affine LocalMatrix() const { return Affine::FromTrs(localPosition_, localRotation_, localScale_); }
    [[nodiscard]] Affine LocalToWorld() const;
    [[nodiscard]] Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().TransformPoint(world); }

protected:
    explicit Transform(ComponentType type) : type_(type) {}
    Transform(const Transform& other) = default;

    /// The object has just moved under another parent (or into the scene); local values are as they were
    /// and a world value to keep is restored afterwards. A specialised transform re-derives here what it
    /// takes from its parent (a rect transform re-anchors in the parent's rectangle).
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;
    friend class Scene;
    [[nodiscard]] const Transform* ParentTransform() const;

    ComponentType type_;
    SceneObject* owner_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
};

/// Base of a specialised transform: `class RectTransform : public TransformOf<RectTransform> {...}` gets its
/// own type tag and a clone that keeps its class and values.
template <class Derived> class TransformOf : public Transform {
public:
    [[nodiscard]] std::unique_ptr<Transform> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    TransformOf() : Transform(TypeOf<Derived>()) {}
    TransformOf(const TransformOf&) = default;
};

} // namespace scene
