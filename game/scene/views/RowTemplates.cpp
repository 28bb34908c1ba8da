/*
 * Finds a template's node for a view, or stops that view's build with an exception.
 */
#include "game/scene/views/RowTemplates.h"

#include <stdexcept>
#include <string>

namespace presentation {

scene::SceneObject& RequireNode(scene::SceneObject& root, const NodePath& node) {
    // An empty path means the root itself; a null component asks only that the node exists.
    scene::SceneObject* found = node.path.empty() ? &root : FindDeepChild(root, node.path);
    if (!found || (node.component && !found->FindComponent(node.component)))
        throw std::runtime_error("'" + root.Name() + "' has no node '" + std::string(node.path) + "' with a " +
                                 std::string(node.componentName));
    return *found;
}

} // namespace presentation
