#pragma once

// Components: the pieces of data and behaviour attached to a scene object. A component's type is its
// exact class (no lookup through base classes); ComponentOf<Derived, Base> gives a class its type tag
// and its clone, which copies the authored values and none of the identity.

#include <memory>

#include "engine/scene/Handle.h"

namespace scene {

struct ComponentTypeTag {};
using ComponentType = const ComponentTypeTag*;

template <class T> inline const ComponentTypeTag kComponentTypeTag{};

/// The identity of a component class: one distinct address per class.
template <class T> [[nodiscard]] constexpr ComponentType TypeOf() {
    return &kComponentTypeTag<T>;
}

class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    [[nodiscard]] ComponentType Type() const { return type_; }
    /// The object the component is attached to; every component in a scene has one.
    [[nodiscard]] SceneObject& Owner() const { return *owner_; }
    [[nodiscard]] bool HasOwner() const { return owner_ != nullptr; }
    [[nodiscard]] detail::HandleId Handle() const { return handle_; }
    [[nodiscard]] bool IsBehaviour() const { return isBehaviour_; }

    /// A detached copy with the same authored values.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;

protected:
    explicit Component(ComponentType type, bool isBehaviour = false);
    Component(const Component& other);

private:
    friend class SceneObject;
    friend class Scene;

    ComponentType type_;
    SceneObject* owner_ = nullptr;
    detail::HandleId handle_;
    bool isBehaviour_;
};

/// Base of a concrete component class: `class Speed : public ComponentOf<Speed> {...}`, or with a base
/// that takes the type tag, `class Spinner : public ComponentOf<Spinner, Behaviour> {...}`.
template <class Derived, class Base = Component> class ComponentOf : public Base {
public:
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    ComponentOf() : Base(TypeOf<Derived>()) {}
    ComponentOf(const ComponentOf&) = default;
};

} // namespace scene
