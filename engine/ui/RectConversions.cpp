/*
 * Converts screen points to points on a rectangle by meeting a ray with the rectangle's plane. The
 * world-space conversion does the work; the local one maps its result back through the transform,
 * and the containment test checks that local point against the rectangle. A failure at the first
 * stage passes through the other two as false.
 */
#include "engine/ui/RectConversions.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uikit {
namespace {

float Dot(scene::Vec3 a, scene::Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

const camera::Camera* CameraFor(const RectTransform& rect) {
    const Canvas* canvas = rect.HasOwner() ? CanvasOf(rect.Owner()) : nullptr;
    return canvas ? canvas->EventCamera() : nullptr;
}

camera::Ray ScreenPointToRay(const camera::Camera* camera, Vec2 screen) {
    // Without a camera the ray starts at the pixel itself and runs along +z.
    if (!camera) return {{screen.x, screen.y, 0.0f}, {0.0f, 0.0f, 1.0f}};
    return camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const camera::Camera* camera,
                                        scene::Vec3& world) {
    const camera::Ray ray = ScreenPointToRay(camera, screen);
    const scene::Affine toWorld = rect.LocalToWorld();
    const scene::Vec3 origin = toWorld.t;
    // The plane's normal: the cross product of the rectangle's x and y directions in world space.
    const scene::Vec3 ax = toWorld.TransformVector({1, 0, 0});
    const scene::Vec3 ay = toWorld.TransformVector({0, 1, 0});
    // If either direction has collapsed to zero length the normal is zero too, and the test below
    // rejects it, as 0 <= 0.
    const scene::Vec3 normal{ax.y * ay.z - ax.z * ay.y, ax.z * ay.x - ax.x * ay.z, ax.x * ay.y - ax.y * ay.x};
    const float facing = Dot(ray.direction, normal);
    // Edge-on (to within float error): the ray never meets the plane.
    if (std::fabs(facing) <= 1e-5f * std::sqrt(Dot(normal, normal) * Dot(ray.direction, ray.direction))) return false;
    // The distance can be negative, so a plane behind the ray's origin is met as well. Without a
    // camera, an unrotated rectangle at z 5 gives t = 5.
    const float t = Dot(origin - ray.origin, normal) / facing;
    world = ray.origin + ray.direction * t;
    // The output is already written here, so callers must not use it when this returns false.
    return std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const camera::Camera* camera,
                                        Vec2& local) {
    scene::Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const scene::Vec3 p = rect.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const camera::Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.GetRect().Contains(local);
}

} // namespace uikit
