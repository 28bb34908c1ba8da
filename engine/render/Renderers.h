#pragma once

// The renderers of the scene: what draws a sprite in the world, and the sorting order a skeleton draws
// with. Both keep plain data that a drawing backend reads each frame; headless nobody reads them.
//   SpriteRenderer  a sprite centred on its object, `pixelsPerUnit` sprite pixels to a world unit, tinted
//                   by its colour, mirrored on either axis
//   MeshRenderer    the renderer of the skeleton on the same object: only its sorting order matters here
// Renderers with a higher sorting order draw above those with a lower one; within one order the farther
// from the camera draws first.
//
// Authored values: SpriteRenderer "sprite" (a sprite key), "color" ("#RRGGBB" or "#RRGGBBAA"), "flipX",
// "flipY", "sortingOrder", "pixelsPerUnit" (default 100); MeshRenderer "sortingOrder". Like the UI's
// components, both refuse values they do not know.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AuthoredValues.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace render {

using uikit::Color;

class SpriteRenderer : public scene::ComponentOf<SpriteRenderer, scene::Behaviour> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const assets::AuthoredValues& values);

    /// The sprite's key; its pixels are loaded when it is first drawn.
    [[nodiscard]] const std::string& SpriteKey() const { return spriteKey_; }
    void SetSpriteKey(std::string key);
    /// Pixels given directly (null: back to the key's).
    [[nodiscard]] const std::shared_ptr<const assets::Sprite>& GivenSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const assets::Sprite> sprite) { sprite_ = std::move(sprite); }

    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    [[nodiscard]] bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    [[nodiscard]] bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    [[nodiscard]] int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::string spriteKey_;
    std::shared_ptr<const assets::Sprite> sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
    int32_t sortingOrder_ = 0;
    float pixelsPerUnit_ = 100.0f;
};

class MeshRenderer : public scene::ComponentOf<MeshRenderer, scene::Behaviour> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(const assets::AuthoredValues& values);

    [[nodiscard]] int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

private:
    int32_t sortingOrder_ = 0;
};

} // namespace render
