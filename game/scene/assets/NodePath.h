#pragma once

// A node the code binds in a layout or template: its path below the root (found the way the views find
// nodes, the first match of a depth-first search, or the root itself for an empty path) and the component
// it must carry. The views bind their nodes from such tables, and content-check reads the same tables, so
// a layout that lacks a node the code binds fails the content check, not the player.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/SlotTable.h"

namespace presentation {

struct NodePath {
    std::string_view path;
    /// Null for a node bound as a place (a parent of instances, a look switched on and off).
    scene::ComponentType component;
    /// The component's type name in layouts, for messages ("node" for a place).
    std::string_view componentName;
};

/// The nodes of one template the code binds, by the template's asset key.
struct TemplateNodes {
    std::string_view key;
    std::span<const NodePath> nodes;
};

/// The templates of fixed keys that the code binds nodes of (window layouts have a table of their own,
/// with their handlers): each subsystem fills the slots of its templates from its registration file.
enum class FixedTemplate : uint8_t { ThreeDCanvas, GuideUI, GuideThreeDUI };

struct FixedTemplateNames {
    static constexpr std::array<std::string_view, 3> kSlots{"ThreeDCanvas", "GuideUI", "GuideThreeDUI"};
};

using FixedTemplates = framework::SlotTable<FixedTemplate, TemplateNodes, FixedTemplateNames>;

/// The node at `path` below `target`: the path looked up directly first, then below each child in sibling
/// order, depth first, parents before their children, so the first match in that order wins. Null when
/// nothing matches.
[[nodiscard]] scene::SceneObject* FindDeepChild(const scene::SceneObject& target, std::string_view path);

/// The node a table names below `root` (`root` itself for the empty path), or null when the node is missing or
/// lacks the component it must carry.
[[nodiscard]] const scene::SceneObject* FindNode(const scene::SceneObject& root, const NodePath& node);

/// The component a table binds below `root` (on `root` itself for the empty path), or null when the node or
/// its component is missing.
[[nodiscard]] scene::Component* BindNode(const scene::SceneObject& root, const NodePath& node);
template <class T> [[nodiscard]] T* BindNode(const scene::SceneObject& root, const NodePath& node) {
    return node.component == scene::TypeOf<T>() ? static_cast<T*>(BindNode(root, node)) : nullptr;
}

} // namespace presentation
