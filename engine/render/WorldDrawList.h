#pragma once

// The world as the main camera sees it in one frame: every live sprite renderer (showing the frame of a
// live animator's flipbook on its object, when it plays one), and every skeleton as the sprite of its
// current frame in its skin, placed on the screen in the order to draw them. A drawing backend
// draws the list as it stands; building it needs no window, so the order is tested headless.
//
// Order: by sorting order (a skeleton takes the one of the mesh renderer on its object, 0 without), then
// the farther from the camera first, then in scene order. Sprites that lie wholly off the screen or behind
// the camera (or whose place is not a number) are left out, as are fully transparent ones.
//
// The main camera is the camera the scene marks as main, on an active object; others (the user-interface
// camera) draw nothing, wherever they stand in the scene.

#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Math.h"
#include "engine/scene/Scene.h"

namespace render {

struct WorldSprite {
    /// Never null; a placeholder carries its label as its name.
    const assets::Sprite* sprite = nullptr;
    /// Screen pixels from the bottom left (z: the depth in front of the camera) of the points where the
    /// sprite's bottom-left, top-left, top-right and bottom-right corners are drawn; a mirrored sprite has
    /// them swapped accordingly.
    scene::Vec3 corners[4];
    Color color;
    int32_t sortingOrder = 0;
    /// The depth of the sprite's centre, which orders sprites of one sorting order.
    float depth = 0.0f;
    const scene::SceneObject* node = nullptr;
};

/// The first camera marked main on an active object of `scene`, in scene order; null when there is none.
[[nodiscard]] const camera::Camera* FindMainCamera(const scene::Scene& scene);

class WorldDrawList {
public:
    /// Sprites known by key come from `sprites`, which must outlive the list.
    explicit WorldDrawList(SpriteCache& sprites) : sprites_(sprites) {}

    /// Collects what `camera` sees of `scene`; the list stays valid until the next call.
    const std::vector<WorldSprite>& Build(const scene::Scene& scene, const camera::Camera& camera);
    [[nodiscard]] const std::vector<WorldSprite>& Sprites() const { return list_; }

private:
    struct Walk;

    void Visit(const scene::SceneObject& node, const scene::Affine& parentToScreen, Walk& walk);
    void Add(const scene::SceneObject& node, const scene::Affine& toScreen, const assets::Sprite& sprite,
             float pixelsPerUnit, float mirrorX, float mirrorY, Color color, int32_t sortingOrder, Walk& walk);
    SpriteCache& sprites_;
    std::vector<WorldSprite> found_; // in scene order
    std::vector<uint32_t> order_;
    std::vector<WorldSprite> list_;
};

} // namespace render
