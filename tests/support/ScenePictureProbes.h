#pragma once

// Probes of the scene in a captured frame: where a point near a node of the scene lands on the screen, and
// the colour a sprite was drawn with at a point of its own, to compare with what the screen shows there.

#include <cstddef>

#include "engine/assets/Sprite.h"
#include "engine/input/Finger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectConversions.h"
#include "game/framework/EntityScene.h"
#include "game/scene/device/CameraViewComponent.h"
#include "tests/support/WindowCapture.h"

namespace testsupport {

/// The screen point of `offset` (world units) from the centre of `node`, through the main camera.
inline input::ScreenPoint OnScreen(const framework::EntityScene& scene, const scene::SceneObject& node,
                                   scene::Vec3 offset) {
    const auto* cameras = scene.GetComponent<presentation::CameraViewComponent>();
    const uikit::Vec2 point =
        uikit::WorldToScreenPoint(cameras->mainCamera.Get(), node.GetTransform().Position() + offset);
    return {point.x, point.y};
}

/// A point of a sprite as it was drawn: `u`, `v` from its top left corner, in the sprite's own pixels.
inline Rgba SpritePixel(const assets::Sprite& sprite, float u, float v) {
    const auto x = static_cast<size_t>(u * static_cast<float>(sprite.width));
    const auto y = static_cast<size_t>(v * static_cast<float>(sprite.height));
    const size_t i = (y * static_cast<size_t>(sprite.width) + x) * 4;
    return {sprite.rgba[i], sprite.rgba[i + 1], sprite.rgba[i + 2], sprite.rgba[i + 3]};
}

} // namespace testsupport
