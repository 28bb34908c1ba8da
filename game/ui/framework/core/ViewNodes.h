#pragma once

// The nodes a view binds in its layout, as content-check reads them: the view's own nodes (a path and the
// component, or the kind of transform, found there) and its nested sub-widgets (a path, and the nodes of
// the widget's view below the node found there). The table is read off the view class itself
// (NodesOf, UIView.h), so the code and the check never disagree.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace uikit {
class Image;
class Text;
class Button;
class Toggle;
class ScrollRect;
class CanvasGroup;
class RectTransform;
} // namespace uikit

namespace anim {
class SkeletonGraphic;
} // namespace anim

namespace ui {

/// The name layouts give a component type: a game script's kTypeName, the UI kit's own names.
template <class T> inline constexpr std::string_view kLayoutName = T::kTypeName;
template <> inline constexpr std::string_view kLayoutName<uikit::Image> = "Image";
template <> inline constexpr std::string_view kLayoutName<uikit::Text> = "Text";
template <> inline constexpr std::string_view kLayoutName<uikit::Button> = "Button";
template <> inline constexpr std::string_view kLayoutName<uikit::Toggle> = "Toggle";
template <> inline constexpr std::string_view kLayoutName<uikit::ScrollRect> = "ScrollRect";
template <> inline constexpr std::string_view kLayoutName<uikit::CanvasGroup> = "CanvasGroup";
template <> inline constexpr std::string_view kLayoutName<uikit::RectTransform> = "RectTransform";
template <> inline constexpr std::string_view kLayoutName<anim::SkeletonGraphic> = "SkeletonGraphic";

struct ViewNodes {
    struct Node {
        std::string_view path;
        scene::ComponentType type;
        std::string_view typeName;
        /// `type` is the node's transform rather than one of its components.
        bool isTransform;
    };
    struct Widget {
        std::string_view path;
        const ViewNodes& (*nodes)();
    };

    std::vector<Node> nodes;
    std::vector<Widget> widgets;
};

/// What the layout below `root` lacks of `nodes`, one line each: "has no node 'E_Title' with a Text",
/// "has no node 'ES_GetBtn'", and for a node of a nested widget the widget's path in front of its own
/// ("has no node 'ES_GetBtn' > 'E_GetButton' with a Button").
[[nodiscard]] std::vector<std::string> MissingNodes(const scene::SceneObject& root, const ViewNodes& nodes);

} // namespace ui
