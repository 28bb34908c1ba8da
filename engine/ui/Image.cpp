/*
 * Turns an image's type, border and fill settings into triangles in the local space of its
 * rectangle. BuildMesh picks the path: nine pieces for a sliced image, one cropped piece for a
 * straight fill, a fan round the centre for a radial one, and otherwise the whole rectangle. It is
 * const and uses pixels that are already loaded, so ShownSprite or NativeSize must have loaded
 * them before a sliced image can show its borders. Pieces are worked out with v growing upwards
 * and flipped when a vertex is made.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/ContentError.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/RectTransform.h"

namespace uikit {
namespace {

// The index in these lists is what fillOrigin_ stores. BuildMesh and SlicedFill take 1 as the far
// edge (Right or Top), and the radial list must keep the order of kStart in BuildRadial.
constexpr std::array<std::string_view, 2> kHorizontalOrigins = {"Left", "Right"};
constexpr std::array<std::string_view, 2> kVerticalOrigins = {"Bottom", "Top"};
constexpr std::array<std::string_view, 4> kRadialOrigins = {"Bottom", "Right", "Top", "Left"};

// A point of the rectangle given in the unit square (0,0 bottom-left, 1,1 top-right).
Vertex At(const Rect& area, float u, float v) {
    return {{area.x + area.width * u, area.y + area.height * v}, {u, 1.0f - v}};
}

// A quad between positions x0..x1, y0..y1 sampling the sprite between u0..u1 (left to right) and v0..v1
// (bottom to top, in the unit square).
void PushPiece(std::vector<Vertex>& out, float x0, float x1, float y0, float y1, float u0, float u1, float v0,
               float v1) {
    PushQuad(out, {{x0, y0}, {u0, 1.0f - v0}}, {{x0, y1}, {u0, 1.0f - v1}}, {{x1, y1}, {u1, 1.0f - v1}},
             {{x1, y0}, {u1, 1.0f - v0}});
}

void BuildSliced(const Rect& area, const Border& border, const assets::Sprite& sprite, std::vector<Vertex>& out) {
    // Borders wider than the rectangle shrink together, so that the pieces never overlap.
    const float horizontal = border.left + border.right;
    const float vertical = border.bottom + border.top;
    // Borders of 30 and 30 in a rectangle 40 wide give sx = 40 / 60, so both are drawn 20 wide and
    // no middle column is left. The two axes shrink independently.
    const float sx = horizontal > area.width && horizontal > 0.0f ? area.width / horizontal : 1.0f;
    const float sy = vertical > area.height && vertical > 0.0f ? area.height / vertical : 1.0f;
    const float xs[4] = {area.x, area.x + border.left * sx, area.XMax() - border.right * sx, area.XMax()};
    const float ys[4] = {area.y, area.y + border.bottom * sy, area.YMax() - border.top * sy, area.YMax()};
    const float w = static_cast<float>(sprite.width);
    const float h = static_cast<float>(sprite.height);
    // The cuts in the sprite use the unshrunk border, so a shrunk piece still shows its whole
    // border, squeezed. The divisions rely on BuildMesh having checked that the sprite's width and
    // height are above zero.
    const float us[4] = {0.0f, std::min(1.0f, border.left / w), std::max(0.0f, 1.0f - border.right / w), 1.0f};
    const float vs[4] = {0.0f, std::min(1.0f, border.bottom / h), std::max(0.0f, 1.0f - border.top / h), 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            PushPiece(out, xs[column], xs[column + 1], ys[row], ys[row + 1], us[column], us[column + 1], vs[row],
                      vs[row + 1]);
        }
    }
}

// The point where the ray from the centre at `degrees` leaves the square [-1, 1]².
Vec2 OnSquare(float degrees) {
    // Dividing by the larger of the two parts puts that part at 1 or -1: 0 degrees gives (1, 0)
    // and 45 degrees gives (1, 1). The larger part is at least about 0.7, so the division cannot
    // be by zero.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float scale = 1.0f / std::max(std::fabs(c), std::fabs(s));
    return {c * scale, s * scale};
}

// Angles run anticlockwise from the right, and steps are measured along the sweep from its start.
// From Bottom, clockwise, with amount 0.5, the start is -90 and the sweep 180; the corners at 225
// and 135 degrees lie 45 and 135 along it, so the steps are 0, 45, 135, 180 and three triangles
// come out. Without the corner steps a triangle would cut straight across a corner of the
// rectangle.
void BuildRadial(const Rect& area, int origin, float amount, bool clockwise, std::vector<Vertex>& out) {
    constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // Bottom, Right, Top, Left
    // SetFillOrigin stores any number, so the index is clamped before it reads the table.
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = 360.0f * amount;
    // The fan's rim: where it starts, every corner it passes, where it ends.
    float steps[6];
    int count = 0;
    steps[count++] = 0.0f;
    float corners[4];
    int cornerCount = 0;
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // fmod keeps the sign of its first argument. The smallest difference here is -405, so
        // adding 720 makes it positive and the result falls in 0 to 360.
        const float along = std::fmod(direction * (corner - start) + 720.0f, 360.0f);
        if (!(along > 0.0f && along < sweep)) continue;
        // Kept in order of the sweep as they come (at most four).
        int at = cornerCount++;
        for (; at > 0 && corners[at - 1] > along; --at)
            corners[at] = corners[at - 1];
        corners[at] = along;
    }
    for (int i = 0; i < cornerCount; ++i)
        steps[count++] = corners[i];
    steps[count++] = sweep;
    const auto vertex = [&](Vec2 unit) { return At(area, (unit.x + 1.0f) * 0.5f, (unit.y + 1.0f) * 0.5f); };
    const Vertex centre = vertex({0.0f, 0.0f});
    for (int i = 0; i + 1 < count; ++i) {
        out.push_back(centre);
        out.push_back(vertex(OnSquare(start + direction * steps[i])));
        out.push_back(vertex(OnSquare(start + direction * steps[i + 1])));
    }
}

} // namespace

Image::Image(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"color", "raycastTarget", "sprite", "type", "fillMethod", "fillOrigin", "fillAmount",
                                 "fillClockwise", "border"});
    ReadGraphicValues(values);
    sprite_.SetKey(values.String("sprite", ""));
    type_ = ReadChoice(values, "type", kImageTypeNames, type_);
    fillMethod_ = ReadChoice(values, "fillMethod", kFillMethodNames, fillMethod_);
    // The fill method has to be read first, since it decides which origin names are accepted.
    switch (fillMethod_) {
    case FillMethod::Horizontal:
        fillOrigin_ = ReadChoice(values, "fillOrigin", kHorizontalOrigins, 0);
        break;
    case FillMethod::Vertical:
        fillOrigin_ = ReadChoice(values, "fillOrigin", kVerticalOrigins, 0);
        break;
    case FillMethod::Radial360:
        fillOrigin_ = ReadChoice(values, "fillOrigin", kRadialOrigins, 0);
        break;
    }
    const float amount = values.Float("fillAmount", 1.0f);
    // Written as a negated range test so that a value that is not a number is rejected too.
    if (!(amount >= 0.0f && amount <= 1.0f))
        throw assets::ContentError("the value 'fillAmount' is not between 0 and 1");
    fillAmount_ = amount;
    fillClockwise_ = values.Bool("fillClockwise", true);
    float border[4] = {0, 0, 0, 0};
    ReadNumbers(values, "border", border);
    border_ = {border[0], border[1], border[2], border[3]};
}

bool Image::NativeSize(Vec2& size) {
    // Loading needs an owner to reach the scene; an image without one can only report pixels it
    // was given directly.
    const assets::Sprite* sprite = HasOwner() ? sprite_.Load(Owner()) : sprite_.Pixels();
    if (!sprite) return false;
    size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
    return true;
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    Vec2 size;
    if (!rect || !NativeSize(size)) return;
    // With both anchors at one point the rectangle no longer stretches with its parent, so the
    // size delta alone gives its size.
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(size);
}

void Image::SetFillAmount(float amount) {
    // std::clamp would pass a value that is not a number straight through, hence the separate
    // test.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::BuildMesh(const Rect& area, std::vector<Vertex>& out) const {
    if (area.width == 0.0f || area.height == 0.0f) return;
    const assets::Sprite* sprite = sprite_.Pixels();
    switch (type_) {
    case ImageType::Sliced:
        // Without usable pixels or with no border at all, the switch is left and the plain
        // rectangle at the end is drawn.
        if (sprite && sprite->width > 0 && sprite->height > 0 && !(border_ == Border{})) {
            const Rect filled = SlicedFill(area);
            if (filled.width > 0.0f && filled.height > 0.0f) BuildSliced(filled, border_, *sprite, out);
            return;
        }
        break;
    case ImageType::Filled: {
        const float a = fillAmount_;
        if (a <= 0.0f) return;
        if (fillMethod_ == FillMethod::Horizontal) {
            // Position and sprite are cut by the same fractions, so the sprite is cropped and not
            // squeezed: 0.25 from the Right gives u0 = 0.75, the right quarter showing the
            // sprite's right quarter.
            const float u0 = fillOrigin_ == 1 ? 1.0f - a : 0.0f;
            PushPiece(out, area.x + area.width * u0, area.x + area.width * (u0 + a), area.y, area.YMax(), u0, u0 + a,
                      0.0f, 1.0f);
            return;
        }
        if (fillMethod_ == FillMethod::Vertical) {
            const float v0 = fillOrigin_ == 1 ? 1.0f - a : 0.0f;
            PushPiece(out, area.x, area.XMax(), area.y + area.height * v0, area.y + area.height * (v0 + a), 0.0f, 1.0f,
                      v0, v0 + a);
            return;
        }
        // A full circle covers the whole rectangle, so it is drawn as a single quad instead of a
        // fan.
        if (a < 1.0f) {
            BuildRadial(area, fillOrigin_, a, fillClockwise_, out);
            return;
        }
        break;
    }
    case ImageType::Simple:
        break;
    }
    PushRect(area, out);
}

Rect Image::SlicedFill(const Rect& area) const {
    if (fillAmount_ >= 1.0f || fillMethod_ == FillMethod::Radial360) return area;
    // An empty rectangle makes BuildMesh draw nothing.
    if (fillAmount_ <= 0.0f) return {};
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    const float full = horizontal ? area.width : area.height;
    const float caps = horizontal ? border_.left + border_.right : border_.bottom + border_.top;
    // In a bar 100 wide with caps of 10 and 10, an amount of 0.05 asks for 5 and gets 20, while
    // 0.5 gets 50. The outer min keeps the bar inside its rectangle when the caps are wider than
    // it.
    const float length = std::min(full, std::max(full * fillAmount_, caps));
    Rect filled = area;
    if (horizontal) {
        filled.width = length;
        if (fillOrigin_ == 1) filled.x = area.XMax() - length;
    } else {
        filled.height = length;
        if (fillOrigin_ == 1) filled.y = area.YMax() - length;
    }
    return filled;
}

} // namespace uikit
