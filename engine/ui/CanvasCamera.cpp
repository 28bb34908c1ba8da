/*
 * Maps world points to screen pixels and back, either unchanged for screen space or through an
 * orthographic view whose scale comes from the screen height alone, so the width only moves the
 * centre.
 */
#include "engine/ui/CanvasCamera.h"

namespace uikit {
namespace {

class ScreenPixelCamera final : public CanvasCamera {
public:
    [[nodiscard]] scene::Vec3 WorldToScreenPoint(scene::Vec3 world) const override { return world; }
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) const override { return {{screen.x, screen.y, 0.0f}, {0, 0, 1}}; }
};

} // namespace

scene::Vec3 OrthographicView::WorldToScreenPoint(scene::Vec3 world) const {
    const scene::Vec3 local = rotation.Inverse().Rotate(world - position);
    // A zero size sees nothing; every point then lands on the centre instead of at infinity.
    const float pixelsPerUnit = orthographicSize > 0.0f ? screen.y / (2.0f * orthographicSize) : 0.0f;
    // Unturned and with the default values, 1920 / 10 gives 192 pixels per unit, so world (1, 0,
    // 0) lands on (732, 960) at depth 10.
    return {local.x * pixelsPerUnit + screen.x * 0.5f, local.y * pixelsPerUnit + screen.y * 0.5f, local.z};
}

Ray OrthographicView::ScreenPointToRay(Vec2 screenPoint) const {
    const float unitsPerPixel = screen.y > 0.0f ? 2.0f * orthographicSize / screen.y : 0.0f;
    const scene::Vec3 local{(screenPoint.x - screen.x * 0.5f) * unitsPerPixel,
                            (screenPoint.y - screen.y * 0.5f) * unitsPerPixel, 0.0f};
    // The rays are parallel, and since local z is 0 each starts on the camera's own plane.
    return {position + rotation.Rotate(local), rotation.Rotate({0, 0, 1})};
}

const CanvasCamera& ScreenPixels() {
    static const ScreenPixelCamera camera;
    return camera;
}

} // namespace uikit
