#pragma once

// Finding a node of a layout instance by its path below another node: the path directly first, then below
// each child in sibling order, depth first, parents before their children, so a path matches relative to
// any descendant and the first match in that order wins (an earlier subtree before a shallower match in a
// later one).

#include <string_view>
#include <type_traits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/scene/assets/NodePath.h"

namespace ui::UIFindHelper {

/// The node at the '/'-separated path `childName` below `target`, or null.
[[nodiscard]] inline scene::SceneObject* FindDeepChild(const scene::SceneObject& target, std::string_view childName) {
    return presentation::FindDeepChild(target, childName);
}

/// The T of the node found (a component of exactly that type, or the node's transform when T is a kind of
/// transform), or null when nothing matches or the node has no T.
template <class T> [[nodiscard]] T* FindDeepChild(const scene::SceneObject& target, std::string_view childName) {
    scene::SceneObject* node = FindDeepChild(target, childName);
    if (!node) return nullptr;
    if constexpr (std::is_base_of_v<scene::Transform, T>) {
        return node->GetTransformAs<T>();
    } else {
        return node->GetComponent<T>();
    }
}

} // namespace ui::UIFindHelper
