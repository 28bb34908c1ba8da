/*
 * Checks a layout against a view's node table by walking both together. What is missing is
 * gathered as text in one list, so one pass can report several faults; an empty list means
 * everything was found.
 */
#include "game/ui/framework/core/ViewNodes.h"

#include "game/ui/framework/core/UIFindHelper.h"

namespace ui {
namespace {

void Collect(const scene::SceneObject& root, const ViewNodes& nodes, const std::string& prefix,
             std::vector<std::string>& missing) {
    for (const ViewNodes::Node& node : nodes.nodes) {
        const scene::SceneObject* found = UIFindHelper::FindDeepChild(root, node.path);
        // The node's transform is matched by its exact type, other components by lookup.
        const bool present = found && (node.isTransform ? found->GetTransform().Type() == node.type
                                                        : found->FindComponent(node.type) != nullptr);
        if (!present)
            missing.push_back("has no node " + prefix + "'" + std::string(node.path) + "' with a " +
                              std::string(node.typeName));
    }
    for (const ViewNodes::Widget& widget : nodes.widgets) {
        const std::string path = prefix + "'" + std::string(widget.path) + "'";
        // Nested paths start from the widget's own node; without it the widget gives one line and
        // its inner nodes are not reported.
        if (const scene::SceneObject* found = UIFindHelper::FindDeepChild(root, widget.path)) {
            Collect(*found, widget.nodes(), path + " > ", missing);
        } else {
            missing.push_back("has no node " + path);
        }
    }
}

} // namespace

std::vector<std::string> MissingNodes(const scene::SceneObject& root, const ViewNodes& nodes) {
    std::vector<std::string> missing;
    Collect(root, nodes, "", missing);
    return missing;
}

} // namespace ui
