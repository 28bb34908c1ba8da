/*
 * Converts points between world space and screen pixels for an orthographic camera.
 * CameraProjection holds the world-to-screen formula on values copied at construction, and Camera
 * builds one for each single point. ScreenToWorldPoint is the inverse and reads the live state, so
 * the two formulas must change together.
 */
#include "engine/camera/Camera.h"

#include "engine/scene/SceneObject.h"

namespace camera {
namespace {

float Dot(scene::Vec3 a, scene::Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

float Camera::Aspect() const {
    // Cast before dividing: in integers, 1080 by 1920 would give 0.
    return static_cast<float>(screen_->Width()) / static_cast<float>(screen_->Height());
}

scene::Vec3 Camera::WorldToScreenPoint(scene::Vec3 world) const {
    return CameraProjection(*this).WorldToScreenPoint(world);
}

scene::Vec3 Camera::ScreenToWorldPoint(scene::Vec3 screen) const {
    const scene::Transform& transform = Owner().GetTransform();
    const scene::Quat rotation = transform.Rotation();
    const float halfHeight = orthographicSize_;
    const float halfWidth = halfHeight * Aspect();
    // Pixels become -1 to 1, then world units: pixel 750 of 1000 with a half width of 4 gives 0.5,
    // so 2 units right.
    const float x = (screen.x / static_cast<float>(screen_->Width()) * 2.0f - 1.0f) * halfWidth;
    const float y = (screen.y / static_cast<float>(screen_->Height()) * 2.0f - 1.0f) * halfHeight;
    return transform.Position() + rotation.Rotate({1, 0, 0}) * x + rotation.Rotate({0, 1, 0}) * y +
           rotation.Rotate({0, 0, 1}) * screen.z;
}

Ray Camera::ScreenPointToRay(scene::Vec3 screen) const {
    // The caller's z is dropped, so depth cannot shift the origin.
    return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), Owner().GetTransform().Rotation().Rotate({0, 0, 1})};
}

CameraProjection::CameraProjection(const Camera& camera) {
    const scene::Transform& transform = camera.Owner().GetTransform();
    const scene::Quat rotation = transform.Rotation();
    position_ = transform.Position();
    right_ = rotation.Rotate({1, 0, 0});
    up_ = rotation.Rotate({0, 1, 0});
    forward_ = rotation.Rotate({0, 0, 1});
    halfHeight_ = camera.OrthographicSize();
    halfWidth_ = halfHeight_ * camera.Aspect();
    width_ = static_cast<float>(camera.PixelWidth());
    height_ = static_cast<float>(camera.PixelHeight());
}

scene::Vec3 CameraProjection::WorldToScreenPoint(scene::Vec3 world) const {
    const scene::Vec3 offset = world - position_;
    const float x = Dot(offset, right_) / halfWidth_;
    const float y = Dot(offset, up_) / halfHeight_;
    // Nothing is clamped: points outside the view land beyond the screen's pixels, and those
    // behind the camera get a negative z.
    return {(x + 1.0f) * 0.5f * width_, (y + 1.0f) * 0.5f * height_, Dot(offset, forward_)};
}

} // namespace camera
