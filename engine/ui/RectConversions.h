#pragma once

// Conversions between screen pixels and the points of a rectangle, through a camera: the camera of the
// rectangle's canvas (CameraFor), or any other. A null camera means screen pixels, which is what
// screen-space canvases live in: a conversion for a window (all of them are in the screen-space canvas)
// passes null, never the scene's user-interface camera, which sees no window. A screen point is taken
// along the camera's ray onto the rectangle's plane.

#include "engine/camera/Camera.h"
#include "engine/scene/Math.h"
#include "engine/ui/Geometry.h"

namespace uikit {

class RectTransform;

/// The camera that sees `rect`: the world camera of its world-space canvas; null (screen pixels) in a
/// screen-space canvas, in a world-space canvas without a camera, or outside any canvas.
[[nodiscard]] const camera::Camera* CameraFor(const RectTransform& rect);

/// The screen pixel a world point is seen at.
[[nodiscard]] inline Vec2 WorldToScreenPoint(const camera::Camera* camera, scene::Vec3 world) {
    if (!camera) return {world.x, world.y};
    const scene::Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}
/// The ray of the world points seen at a screen pixel.
[[nodiscard]] camera::Ray ScreenPointToRay(const camera::Camera* camera, Vec2 screen);

/// The point of the rectangle's local space under a screen point; false when the camera looks along the
/// rectangle's plane.
[[nodiscard]] bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                      const camera::Camera* camera, Vec2& local);
/// The same point in world space.
[[nodiscard]] bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                      const camera::Camera* camera, scene::Vec3& world);
/// Whether a screen point lies on the rectangle.
[[nodiscard]] bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const camera::Camera* camera);

} // namespace uikit
