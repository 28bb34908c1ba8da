#pragma once

// Conversions between screen pixels and the points of a rectangle, through a camera: the camera of the
// rectangle's canvas (CameraFor), or any other. A null camera means screen pixels, the camera of
// screen-space canvases. A screen point is taken along the camera's ray onto the rectangle's plane.

#include "engine/scene/Math.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/Geometry.h"

namespace uikit {

class RectTransform;

/// The camera of the canvas `rect` lies in (EventCamera), or screen pixels outside any canvas.
[[nodiscard]] const CanvasCamera& CameraFor(const RectTransform& rect);

/// The point of the rectangle's local space under a screen point; false when the camera looks along the
/// rectangle's plane.
[[nodiscard]] bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                      const CanvasCamera* camera, Vec2& local);
/// The same point in world space.
[[nodiscard]] bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                      const CanvasCamera* camera, scene::Vec3& world);
/// The screen pixel a world point is seen at.
[[nodiscard]] Vec2 WorldToScreenPoint(const CanvasCamera* camera, scene::Vec3 world);
/// Whether a screen point lies on the rectangle.
[[nodiscard]] bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const CanvasCamera* camera);

} // namespace uikit
