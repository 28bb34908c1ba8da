#pragma once

// An image: a sprite (or a plain colour without one) drawn in the node's rectangle, tinted by the
// graphic's colour.
//   Simple   the whole sprite stretched over the rectangle
//   Sliced   nine pieces: the borders (in rectangle units, as sprite pixels) keep their size, the middle
//            stretches; without the sprite's pixels it is drawn as Simple. A sliced image fills too (a bar):
//            below a fill amount of 1 it is drawn sliced in the part of its rectangle the amount gives,
//            grown from its fill origin (Horizontal or Vertical), and never shorter than its two end caps,
//            which keep their size; at 0 nothing is drawn
//   Filled   a part of the sprite, `fillAmount` (0 to 1) of it, grown from `fillOrigin` by `fillMethod`:
//            Horizontal from the Left or Right edge, Vertical from the Bottom or Top, Radial360 round the
//            centre from the Bottom, Right, Top or Left, clockwise or not
// The mesh is built in the rectangle's local space; the draw list places it on screen.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace uikit {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
inline constexpr std::array<std::string_view, 3> kImageTypeNames = {"Simple", "Sliced", "Filled"};
inline constexpr std::array<std::string_view, 3> kFillMethodNames = {"Horizontal", "Vertical", "Radial360"};

/// The sides of a sliced sprite that keep their size.
struct Border {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    friend constexpr bool operator==(const Border&, const Border&) = default;
};

class Image : public scene::ComponentOf<Image, Graphic> {
public:
    Image() = default;
    /// Reads "color", "raycastTarget", "sprite" (a sprite key), "type", "fillMethod", "fillOrigin",
    /// "fillAmount", "fillClockwise" and "border" ([left, bottom, right, top]).
    explicit Image(const assets::AuthoredValues& values);

    /// The sprite's key; empty for a plain colour.
    [[nodiscard]] const std::string& SpriteKey() const { return sprite_.Key(); }
    /// The sprite's pixels when they are loaded (SetSprite, or the UI system's sprite source).
    [[nodiscard]] const assets::Sprite* SpriteData() const { return sprite_.Pixels(); }
    void SetSprite(std::shared_ptr<const assets::Sprite> sprite) { sprite_.SetSprite(std::move(sprite)); }
    /// A sprite known by its key alone; its pixels are loaded when it is first drawn or measured.
    void SetSpriteKey(std::string_view key) { sprite_.SetKey(key); }
    /// The sprite's size in pixels, its pixels loaded if need be; none without a sprite.
    [[nodiscard]] bool NativeSize(Vec2& size);
    /// Pins the rectangle to its lower anchor and gives it the sprite's size in pixels; nothing without a
    /// sprite.
    void SetNativeSize();

    [[nodiscard]] ImageType GetImageType() const { return type_; }
    void SetImageType(ImageType type) { type_ = type; }
    [[nodiscard]] FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    /// Horizontal: 0 Left, 1 Right; Vertical: 0 Bottom, 1 Top; Radial360: 0 Bottom, 1 Right, 2 Top, 3 Left.
    [[nodiscard]] int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    /// Clamped to [0, 1]; a value that is not a number empties the image.
    void SetFillAmount(float amount);
    [[nodiscard]] bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    [[nodiscard]] Border GetBorder() const { return border_; }
    void SetBorder(Border border) { border_ = border; }

    [[nodiscard]] const std::string& ShownSpriteKey() const override { return sprite_.Key(); }
    const assets::Sprite* ShownSprite() override { return sprite_.Load(Owner()); }
    /// The triangles of the image's type and fill.
    void BuildMesh(const Rect& area, std::vector<Vertex>& out) const override;

private:
    /// The part of the rectangle a sliced image fills.
    [[nodiscard]] Rect SlicedFill(const Rect& area) const;

    SpriteSlot sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    Border border_;
};

} // namespace uikit
