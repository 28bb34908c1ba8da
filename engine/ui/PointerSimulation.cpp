/*
 * Drives the UI system with made-up pointers: a path becomes the centre of its node on screen,
 * which then feeds the point-based tap or drag. The path is resolved once, before the press.
 */
#include "engine/ui/PointerSimulation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"

namespace uikit {

Vec2 ScreenCentreOf(UiSystem& ui, std::string_view path) {
    const scene::SceneObject* node = ui.GetScene().Find(path);
    if (!node) throw std::invalid_argument("no node at '" + std::string(path) + "'");
    Quad quad;
    if (!ui.ScreenQuadOf(*node, quad)) throw std::invalid_argument("'" + std::string(path) + "' has no rect transform");
    // The centre of a parallelogram is the middle of its diagonal.
    return (quad.corners[0] + quad.corners[2]) * 0.5f;
}

UiSystem::Hit TapAt(UiSystem& ui, Vec2 screen, int32_t pointerId) {
    // Tested before the press, since listeners run by the tap may change what lies under the
    // point.
    const UiSystem::Hit hit = ui.HitTest(screen);
    ui.PointerDown(pointerId, screen);
    ui.PointerUp(pointerId, screen);
    return hit;
}

UiSystem::Hit Tap(UiSystem& ui, std::string_view path, int32_t pointerId) {
    return TapAt(ui, ScreenCentreOf(ui, path), pointerId);
}

void DragAt(UiSystem& ui, Vec2 from, Vec2 delta, int steps, const std::function<void()>& afterMove, int32_t pointerId) {
    steps = std::max(1, steps);
    ui.PointerDown(pointerId, from);
    for (int i = 1; i <= steps; ++i) {
        // Each target is computed from the start, so rounding does not add up: a delta of 100 in 4
        // steps visits 25, 50, 75 and 100.
        ui.PointerMove(pointerId, from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
        if (afterMove) afterMove();
    }
    ui.PointerUp(pointerId, from + delta);
}

void Drag(UiSystem& ui, std::string_view path, Vec2 delta, int steps, const std::function<void()>& afterMove,
          int32_t pointerId) {
    DragAt(ui, ScreenCentreOf(ui, path), delta, steps, afterMove, pointerId);
}

} // namespace uikit
