#pragma once

// A graphic: something a UI node draws (an image, a text, or a graphic another module adds, such as a
// skeleton) in its rect transform's rectangle, in a colour with alpha. A graphic is also what the pointer
// hits: one that is a raycast target stops the pointer for the controls on its node and above it, even
// when fully transparent. The control a graphic is the look of tints it (pressed, disabled); the tint is
// not authored and a copy starts without it.
//
// Every graphic but a text draws triangles of one sprite (or of a plain colour): its shown sprite, and
// the mesh it builds in its rectangle.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AuthoredValues.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace uikit {

class RectTransform;

/// A sprite known by its key, whose pixels the UI of the user's scene loads on first use (once; a key it
/// cannot load is logged and stays without pixels).
class SpriteSlot {
public:
    [[nodiscard]] const std::string& Key() const { return key_; }
    /// A new key forgets the pixels of the old one; the same key keeps them.
    void SetKey(std::string_view key);
    /// Pixels given directly (null: none, and no key).
    void SetSprite(std::shared_ptr<const assets::Sprite> sprite);
    [[nodiscard]] const assets::Sprite* Pixels() const { return sprite_.get(); }
    /// The pixels, loaded for `user` when they have not been asked for yet.
    const assets::Sprite* Load(const scene::SceneObject& user);

private:
    std::string key_;
    std::shared_ptr<const assets::Sprite> sprite_;
    bool requested_ = false;
};

class Graphic : public scene::Behaviour {
public:
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// The control's tint over the colour (white: none).
    [[nodiscard]] Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    /// The colour times the tint: what is drawn.
    [[nodiscard]] Color DrawnColor() const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    }

    /// The node's rect transform; null on a node with a plain transform, which draws nothing.
    [[nodiscard]] RectTransform* GetRectTransform() const;

    // What a graphic other than a text draws.
    /// The key of the sprite on show (empty: a plain colour).
    [[nodiscard]] virtual const std::string& ShownSpriteKey() const;
    /// The pixels of the sprite on show, loaded on first use; null while there are none.
    virtual const assets::Sprite* ShownSprite() { return nullptr; }
    /// Appends the triangles that draw the graphic in `area` (the rectangle in local space), three vertices
    /// each, positions in local space; the whole sprite stretched over the rectangle unless a graphic
    /// draws otherwise.
    virtual void BuildMesh(const Rect& area, std::vector<Vertex>& out) const;

protected:
    explicit Graphic(scene::ComponentType type) : Behaviour(type) {}
    Graphic(const Graphic& other) : Behaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_) {}
    /// Reads "color" ("#RRGGBBAA") and "raycastTarget".
    void ReadGraphicValues(const assets::AuthoredValues& values);

private:
    Color color_;
    bool raycastTarget_ = true;
    Color tint_;
};

/// Makes a component type a graphic for the UI (Image and Text are from the start). A module that adds a
/// graphic type registers it with its components.
void AddGraphicType(scene::ComponentType type);
[[nodiscard]] bool IsGraphicType(scene::ComponentType type);

/// A quad as two triangles on the diagonal from its top left to its bottom right: SDL's software renderer
/// copies an upright quad in that order as one rectangle, where its triangle filler garbles large ones and
/// reads far outside their texture. Every quad of the UI is built here, so that all come in that order.
void PushQuad(std::vector<Vertex>& out, Vertex bottomLeft, Vertex topLeft, Vertex topRight, Vertex bottomRight);
/// A quad over the whole of `area` sampling the whole sprite (u to the right, v downwards).
void PushRect(const Rect& area, std::vector<Vertex>& out, bool mirrorX = false);

} // namespace uikit
