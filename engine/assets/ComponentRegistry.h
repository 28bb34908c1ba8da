#pragma once

// The component types that templates may name: type name to factory. The engine registers its own
// types; the game adds its scripts before it loads its first template. A factory builds the component
// from its authored values; the template keeps it, and instances are clones of it.

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace assets {

class ComponentRegistry {
public:
    using ComponentFactory = std::function<std::unique_ptr<scene::Component>(const AuthoredValues&)>;
    using TransformFactory = std::function<std::unique_ptr<scene::Transform>(const AuthoredValues&)>;

    /// Knows the plain "Transform" (position, rotation in Euler degrees, scale).
    ComponentRegistry();

    /// Throws std::invalid_argument when the name is taken.
    void Add(std::string name, ComponentFactory factory);
    /// For a type built from its values: `T(const AuthoredValues&)`.
    template <class T>
    requires std::constructible_from<T, const AuthoredValues&>
    void Add(std::string name) {
        Add(std::move(name), [](const AuthoredValues& values) { return std::make_unique<T>(values); });
    }
    void AddTransform(std::string name, TransformFactory factory);

    [[nodiscard]] const ComponentFactory* FindComponent(std::string_view name) const;
    [[nodiscard]] const TransformFactory* FindTransform(std::string_view name) const;

private:
    std::map<std::string, ComponentFactory, std::less<>> components_;
    std::map<std::string, TransformFactory, std::less<>> transforms_;
};

/// Reads "position", "rotation" (Euler degrees) and "scale" into a transform; for transform factories.
void ReadTransformValues(scene::Transform& transform, const AuthoredValues& values);

} // namespace assets
