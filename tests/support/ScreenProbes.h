#pragma once

// Where a node of the UI is on the screen, for taps and pixel probes that follow the layout instead of fixed
// pixels: points of a node's rectangle converted to screen pixels (from the bottom left) through the camera
// of its canvas, which is none, screen pixels, for every window.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/input/Finger.h"
#include "engine/input/Touch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectConversions.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

/// The screen point at (fx, fy) of a node's rectangle (0, 0 its bottom left, 1, 1 its top right); throws
/// std::invalid_argument for a node without a rect transform.
inline input::ScreenPoint ScreenPointIn(engine::Engine& engine, const scene::SceneObject& node, float fx, float fy) {
    engine.Ui().Refresh();
    const auto* rect = node.GetTransformAs<uikit::RectTransform>();
    if (!rect) throw std::invalid_argument(node.PathInScene() + " has no rect transform");
    const uikit::Rect area = rect->GetRect();
    const scene::Vec3 world = rect->TransformPoint({area.x + area.width * fx, area.y + area.height * fy, 0.0f});
    const uikit::Vec2 screen = uikit::WorldToScreenPoint(uikit::CameraFor(*rect), world);
    return {screen.x, screen.y};
}

/// The running scene's node at `path` (its first step a root object); throws std::invalid_argument when none.
inline scene::SceneObject& NodeAt(engine::Engine& engine, std::string_view path) {
    scene::SceneObject* node = engine.GetScene().Find(path);
    if (!node) throw std::invalid_argument("no node " + std::string(path));
    return *node;
}

inline input::ScreenPoint ScreenCentreOf(engine::Engine& engine, std::string_view path) {
    return ScreenPointIn(engine, NodeAt(engine, path), 0.5f, 0.5f);
}

/// A finger down and up at a point, as the platform reports a tap.
inline void TapAt(engine::Engine& engine, input::ScreenPoint point) {
    engine.Touch().Down(input::Touch::kMouse, point);
    engine.Touch().Up(input::Touch::kMouse, point);
}

/// A tap on the centre of the node at `path`.
inline void Tap(engine::Engine& engine, std::string_view path) {
    TapAt(engine, ScreenCentreOf(engine, path));
}

} // namespace testsupport
