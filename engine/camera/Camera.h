#pragma once

// An orthographic camera on a scene object: it looks along its object's forward axis (+z turned by the
// object's world rotation) from its object's world position, and shows a box of twice its orthographic
// size in height and as wide as the screen's shape asks. Screen points are in pixels from the bottom left
// corner, y growing upwards; their z is the distance in front of the camera in world units. The main
// camera and the user-interface camera are both of this kind; the scene marks the one the world is drawn
// through as its main camera.
//
// Authored values: "orthographicSize" (half the height shown, in world units; default 5), "main" (the
// scene's main camera; default false).

#include "engine/assets/AuthoredValues.h"
#include "engine/camera/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace camera {

struct Ray {
    scene::Vec3 origin;
    scene::Vec3 direction; // of length 1
};

class Camera : public scene::ComponentOf<Camera> {
public:
    /// `screen` must outlive the camera.
    explicit Camera(const Screen& screen, float orthographicSize = 5.0f)
        : screen_(&screen), orthographicSize_(orthographicSize) {}
    Camera(const Screen& screen, const assets::AuthoredValues& values)
        : Camera(screen, values.Float("orthographicSize", 5.0f)) {
        main_ = values.Bool("main", false);
    }

    /// The world is drawn through this camera.
    [[nodiscard]] bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }
    [[nodiscard]] float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    [[nodiscard]] int PixelWidth() const { return screen_->Width(); }
    [[nodiscard]] int PixelHeight() const { return screen_->Height(); }
    /// Width over height.
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] scene::Vec3 WorldToScreenPoint(scene::Vec3 world) const;
    [[nodiscard]] scene::Vec3 ScreenToWorldPoint(scene::Vec3 screen) const;
    /// The ray through a screen point: from the camera's plane, along its forward axis.
    [[nodiscard]] Ray ScreenPointToRay(scene::Vec3 screen) const;

private:
    const Screen* screen_;
    float orthographicSize_;
    bool main_ = false;
};

/// What a camera sees as it stands now, for many points at once: its world placement is found once instead
/// of for every point, and each point lands on the pixel WorldToScreenPoint gives, to the bit, for as long
/// as the camera, its parents and the screen stay as they were.
class CameraProjection {
public:
    explicit CameraProjection(const Camera& camera);
    [[nodiscard]] scene::Vec3 WorldToScreenPoint(scene::Vec3 world) const;

private:
    scene::Vec3 position_;
    scene::Vec3 right_;
    scene::Vec3 up_;
    scene::Vec3 forward_;
    float halfWidth_;
    float halfHeight_;
    float width_;
    float height_;
};

} // namespace camera
