/*
 * Keeps component and transform factories in two separate maps, so one name may stand in both.
 * Registering refuses a name already in its own map, and a lookup gives null for an unknown name.
 */
#include "engine/assets/ComponentRegistry.h"

#include <stdexcept>

namespace assets {

ComponentRegistry::ComponentRegistry() {
    AddTransform("Transform", [](const AuthoredValues& values) {
        auto transform = std::make_unique<scene::Transform>();
        ReadTransformValues(*transform, values);
        return transform;
    });
}

void ComponentRegistry::Add(std::string name, ComponentFactory factory) {
    // Without this test emplace would silently keep the first factory and drop the new one.
    if (components_.contains(name)) throw std::invalid_argument("component type registered twice: " + name);
    components_.emplace(std::move(name), std::move(factory));
}

void ComponentRegistry::AddTransform(std::string name, TransformFactory factory) {
    if (transforms_.contains(name)) throw std::invalid_argument("transform type registered twice: " + name);
    transforms_.emplace(std::move(name), std::move(factory));
}

const ComponentRegistry::ComponentFactory* ComponentRegistry::FindComponent(std::string_view name) const {
    const auto it = components_.find(name);
    // Map entries do not move, so this pointer stays valid while more types are added.
    return it == components_.end() ? nullptr : &it->second;
}

const ComponentRegistry::TransformFactory* ComponentRegistry::FindTransform(std::string_view name) const {
    const auto it = transforms_.find(name);
    return it == transforms_.end() ? nullptr : &it->second;
}

void ReadTransformValues(scene::Transform& transform, const AuthoredValues& values) {
    transform.SetLocalPosition(values.Vector("position", {}));
    transform.SetLocalRotation(scene::Quat::FromEulerDegrees(values.Vector("rotation", {})));
    // A missing scale means 1 on each axis, where a zero vector would flatten the object.
    transform.SetLocalScale(values.Vector("scale", {1, 1, 1}));
}

} // namespace assets
