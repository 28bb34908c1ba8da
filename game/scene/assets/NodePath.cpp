/*
 * Resolves a path and an optional component type to a node or component: BindNode builds on
 * FindNode, which builds on FindDeepChild, and null passes up through each.
 */
#include "game/scene/assets/NodePath.h"

namespace presentation {

scene::SceneObject* FindDeepChild(const scene::SceneObject& target, std::string_view path) {
    if (scene::SceneObject* direct = target.Find(path)) return direct;
    for (size_t i = 0; i < target.ChildCount(); ++i) {
        if (scene::SceneObject* found = FindDeepChild(target.Child(i), path)) return found;
    }
    return nullptr;
}

const scene::SceneObject* FindNode(const scene::SceneObject& root, const NodePath& node) {
    const scene::SceneObject* found = node.path.empty() ? &root : FindDeepChild(root, node.path);
    // Only the first match is tested; a later node at the same path that has the component is not
    // tried.
    return found && (!node.component || found->FindComponent(node.component)) ? found : nullptr;
}

scene::Component* BindNode(const scene::SceneObject& root, const NodePath& node) {
    const scene::SceneObject* found = FindNode(root, node);
    return found && node.component ? found->FindComponent(node.component) : nullptr;
}

} // namespace presentation
