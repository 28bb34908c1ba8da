#pragma once

// How a canvas is seen: the mapping between world points and screen pixels. A world-space canvas is seen
// through the camera it is given (the game's main camera); a screen-space canvas lives in screen pixels,
// which is the same as being seen through ScreenPixels(). The camera module keeps its own cameras; an
// adapter that implements CanvasCamera over one of them is all a canvas needs, and OrthographicView is
// such a camera as plain values, for tests and for code that has only the view parameters.

#include "engine/scene/Math.h"
#include "engine/ui/Geometry.h"

namespace uikit {

struct Ray {
    scene::Vec3 origin;
    scene::Vec3 direction; // not necessarily of unit length
};

class CanvasCamera {
public:
    virtual ~CanvasCamera() = default;
    /// The screen pixel (origin bottom-left) a world point is seen at; z is its depth along the view.
    [[nodiscard]] virtual scene::Vec3 WorldToScreenPoint(scene::Vec3 world) const = 0;
    /// The world ray of the points seen at a screen pixel.
    [[nodiscard]] virtual Ray ScreenPointToRay(Vec2 screen) const = 0;
};

/// An orthographic camera as its view parameters: where it is, how it is turned (looking along its +z
/// with +y up when unturned), half the height of the view in world units, and the screen it fills.
struct OrthographicView final : CanvasCamera {
    scene::Vec3 position{0.0f, 0.0f, -10.0f};
    scene::Quat rotation;
    float orthographicSize = 5.0f;
    Vec2 screen{1080.0f, 1920.0f};

    OrthographicView() = default;
    OrthographicView(scene::Vec3 at, float halfHeight, Vec2 screenSize)
        : position(at), orthographicSize(halfHeight), screen(screenSize) {}

    [[nodiscard]] scene::Vec3 WorldToScreenPoint(scene::Vec3 world) const override;
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screenPoint) const override;
};

/// The camera of screen space: world x and y are screen pixels.
[[nodiscard]] const CanvasCamera& ScreenPixels();

} // namespace uikit
