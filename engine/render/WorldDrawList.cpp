/*
 * Turns a scene and a camera into a flat list of screen-space quads, ready to draw in sequence.
 * Build composes one affine map for the camera, and Visit carries it down the object tree,
 * multiplying in each local matrix, so a sprite's corners go from object space to pixels in one
 * step. Add drops what cannot be seen and appends the rest to found_, whose order is the scene
 * order that the final sort falls back on. The three vectors are members that each Build clears
 * and refills, so a reference returned earlier shows the new frame's contents.
 */
#include "engine/render/WorldDrawList.h"

#include <algorithm>
#include <memory>
#include <span>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SceneObject.h"

namespace render {
namespace {

float Dot(scene::Vec3 a, scene::Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The camera's mapping from world points to screen pixels and depth, as one affine map, so that each
// sprite costs one product instead of a camera conversion per corner.
scene::Affine WorldToScreen(const camera::Camera& camera) {
    // The camera's axes become the rows of the map, which undoes its rotation. The first two are
    // scaled to pixels: with a height of 1080 and an orthographic size of 5, one unit is 0.5 *
    // 1080 / 5 = 108 pixels, so a point one unit above the camera's centre lands at y = 540 + 108
    // = 648. The third stays unscaled, leaving depth in world units.
    const scene::Transform& transform = camera.Owner().GetTransform();
    const scene::Quat rotation = transform.Rotation();
    const scene::Vec3 position = transform.Position();
    const float width = static_cast<float>(camera.PixelWidth());
    const float height = static_cast<float>(camera.PixelHeight());
    const float halfHeight = camera.OrthographicSize();
    const float halfWidth = halfHeight * camera.Aspect();
    const scene::Vec3 axes[3] = {rotation.Rotate({1, 0, 0}) * (0.5f * width / halfWidth),
                                 rotation.Rotate({0, 1, 0}) * (0.5f * height / halfHeight), rotation.Rotate({0, 0, 1})};
    scene::Affine map;
    for (int row = 0; row < 3; ++row) {
        map.m[row][0] = axes[row].x;
        map.m[row][1] = axes[row].y;
        map.m[row][2] = axes[row].z;
    }
    map.t = {0.5f * width - Dot(position, axes[0]), 0.5f * height - Dot(position, axes[1]), -Dot(position, axes[2])};
    return map;
}

} // namespace

// The screen size in pixels, handed down the walk for the off-screen test in Add.
struct WorldDrawList::Walk {
    float width;
    float height;
};

namespace {

// Depth first, the object before its children. An inactive object hides its whole subtree, and a
// camera not marked main does not stop the search below it.
const camera::Camera* FindMainCameraBelow(const scene::SceneObject& node) {
    if (!node.ActiveSelf()) return nullptr;
    if (const auto* camera = node.GetComponent<camera::Camera>(); camera && camera->IsMain()) return camera;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (const camera::Camera* camera = FindMainCameraBelow(node.Child(i))) return camera;
    }
    return nullptr;
}

} // namespace

const camera::Camera* FindMainCamera(const scene::Scene& scene) {
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        if (const camera::Camera* camera = FindMainCameraBelow(scene.Root(i))) return camera;
    }
    return nullptr;
}

const std::vector<WorldSprite>& WorldDrawList::Build(const scene::Scene& scene, const camera::Camera& camera) {
    found_.clear();
    Walk walk{static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight())};
    const scene::Affine worldToScreen = WorldToScreen(camera);
    for (size_t i = 0; i < scene.RootCount(); ++i)
        Visit(scene.Root(i), worldToScreen, walk);
    // Sprites of one order and depth keep the scene's order; sorting their places rather than the sprites
    // needs no room beyond what the list keeps.
    order_.clear();
    for (uint32_t i = 0; i < found_.size(); ++i)
        order_.push_back(i);
    // The place in found_ breaks ties, because std::sort alone does not keep equal items in order.
    // The depth comparison needs real numbers, which Add ensures by refusing NaN. For (order,
    // depth) pairs (1, 20), (0, 4), (0, 10) the result is (0, 10), (0, 4), (1, 20).
    std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        const WorldSprite& x = found_[a];
        const WorldSprite& y = found_[b];
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        if (x.depth != y.depth) return x.depth > y.depth;
        return a < b;
    });
    list_.clear();
    for (const uint32_t i : order_)
        list_.push_back(found_[i]);
    return list_;
}

void WorldDrawList::Visit(const scene::SceneObject& node, const scene::Affine& parentToScreen, Walk& walk) {
    if (!node.ActiveSelf()) return;
    // Most objects draw nothing themselves: a leaf of them costs no placement.
    const std::span<const std::unique_ptr<scene::Component>> components = node.Components();
    const bool draws = std::any_of(components.begin(), components.end(), [](const auto& component) {
        return component->Type() == scene::TypeOf<SpriteRenderer>() ||
               component->Type() == scene::TypeOf<anim::SkeletonAnimation>();
    });
    if (!draws && node.ChildCount() == 0) return;
    const scene::Affine toScreen = parentToScreen * node.GetTransform().LocalMatrix();
    for (const auto& component : components) {
        if (component->Type() == scene::TypeOf<SpriteRenderer>()) {
            const auto& renderer = static_cast<const SpriteRenderer&>(*component);
            // Skips this component only; the object's children are still visited.
            if (!renderer.IsLive()) continue;
            // An animator's flipbook shows its frame in the renderer's place.
            const anim::Animator* animator = node.GetComponent<anim::Animator>();
            // A flipbook frame wins over a given sprite, and a given sprite over the key.
            const bool flipbook = animator && animator->IsLive() && !animator->CurrentFrame().empty();
            const assets::Sprite* sprite =
                flipbook ? &sprites_.Get(animator->CurrentFrame()) : renderer.GivenSprite().get();
            // The cache is asked before Add tests visibility, since the corners depend on the
            // sprite's size; an off-screen sprite is therefore fetched too.
            if (!sprite && !renderer.SpriteKey().empty()) sprite = &sprites_.Get(renderer.SpriteKey());
            if (!sprite) continue;
            Add(node, toScreen, *sprite, renderer.PixelsPerUnit(), renderer.FlipX() ? -1.0f : 1.0f,
                renderer.FlipY() ? -1.0f : 1.0f, renderer.GetColor(), renderer.SortingOrder(), walk);
        } else if (component->Type() == scene::TypeOf<anim::SkeletonAnimation>()) {
            const auto& skeleton = static_cast<const anim::SkeletonAnimation&>(*component);
            if (!skeleton.IsLive() || !skeleton.HasData()) continue;
            const MeshRenderer* mesh = node.GetComponent<MeshRenderer>();
            const int32_t order = mesh && mesh->IsLive() ? mesh->SortingOrder() : 0;
            // Only the sign of ScaleX is used here, as a mirror; its magnitude does not resize the
            // sprite.
            Add(node, toScreen, sprites_.Get(skeleton.CurrentSprite()), 100.0f, skeleton.ScaleX() < 0.0f ? -1.0f : 1.0f,
                1.0f, Color{}, order, walk);
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        Visit(node.Child(i), toScreen, walk);
}

void WorldDrawList::Add(const scene::SceneObject& node, const scene::Affine& toScreen, const assets::Sprite& sprite,
                        float pixelsPerUnit, float mirrorX, float mirrorY, Color color, int32_t sortingOrder,
                        Walk& walk) {
    if (color.a <= 0.0f) return;
    // A 200 pixel wide sprite at 100 pixels per unit gives 1.0, or -1.0 when mirrored, which swaps
    // the left and right corners below without touching the order they are listed in.
    const float halfWidth = 0.5f * static_cast<float>(sprite.width) / pixelsPerUnit * mirrorX;
    const float halfHeight = 0.5f * static_cast<float>(sprite.height) / pixelsPerUnit * mirrorY;
    WorldSprite item;
    // The item holds bare pointers to the sprite and the node, so both must outlive the use of the
    // list.
    item.sprite = &sprite;
    item.corners[0] = toScreen.TransformPoint({-halfWidth, -halfHeight, 0.0f});
    item.corners[1] = toScreen.TransformPoint({-halfWidth, halfHeight, 0.0f});
    item.corners[2] = toScreen.TransformPoint({halfWidth, halfHeight, 0.0f});
    item.corners[3] = toScreen.TransformPoint({halfWidth, -halfHeight, 0.0f});
    // The translation is where the object's origin lands, and the sprite is centred on that
    // origin.
    item.depth = toScreen.t.z;
    // Behind the camera, or nowhere at all.
    if (!(item.depth >= 0.0f)) return;
    // A sprite is dropped only when all four corners lie beyond the same edge. On a 1920 pixel
    // wide screen, corners at x = -10 and x = 1930 keep it, as it may cover the whole view.
    const auto all = [&item](auto&& outside) {
        return std::all_of(std::begin(item.corners), std::end(item.corners), outside);
    };
    if (all([](scene::Vec3 c) { return c.x < 0.0f; }) || all([&](scene::Vec3 c) { return c.x > walk.width; }) ||
        all([](scene::Vec3 c) { return c.y < 0.0f; }) || all([&](scene::Vec3 c) { return c.y > walk.height; }))
        return;
    item.color = color;
    item.sortingOrder = sortingOrder;
    item.node = &node;
    found_.push_back(item);
}

} // namespace render
