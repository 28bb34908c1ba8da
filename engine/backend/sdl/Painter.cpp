#include "engine/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sdl {
namespace {

// Clamped before the cast, since a colour outside 0 to 1 would not fit in eight bits. Halves round
// up: 0.5 gives 127.5, so 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

int Whole(float value) {
    return static_cast<int>(std::lround(value));
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
// Below this scale of the screen in the window, large sprites are drawn from their half-size copies.
constexpr float kHalfSizeBelow = 0.5f;
// Labels smaller than this cannot be read; the placeholder shows its frame and cross alone.
constexpr float kSmallestLabel = 6.0f;

// Blending is skipped only when neither the texture nor the tint lets anything through; a tint
// alpha of 254 already needs it.
SDL_BlendMode BlendFor(bool opaque, SDL_Color color) {
    return opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// One axis of a scaled copy cut as SDL 2's surface blit cuts it: the source's span `from`..`to` (in a texture
// `size` long) drawn over `drawnFrom`..`drawnTo`, `scale` drawn pixels to a source pixel, first to the texture,
// then to the clip's span of `clipLength` from `clipFrom`.
struct Span {
    double from, to, drawnFrom, drawnTo;

    static Span Of(int from, int length, int drawnFrom, int drawnLength) {
        return {static_cast<double>(from), static_cast<double>(from + length), static_cast<double>(drawnFrom),
                static_cast<double>(drawnFrom + drawnLength)};
    }

    void Cut(double scale, int size, int clipFrom, int clipLength) {
        if (from < 0) {
            drawnFrom -= from * scale;
            from = 0;
        }
        if (to > size) {
            drawnTo -= (to - size) * scale;
            to = size;
        }
        drawnFrom -= clipFrom;
        drawnTo -= clipFrom;
        if (drawnFrom < 0) {
            from -= drawnFrom / scale;
            drawnFrom = 0;
        }
        if (drawnTo > clipLength) {
            to -= (drawnTo - clipLength) / scale;
            drawnTo = clipLength;
        }
        drawnFrom += clipFrom;
        drawnTo += clipFrom;
    }
};

// A scaled copy of `source` (of a texture `width` x `height`) into `drawn`, cut to `clip` the way SDL 2's
// surface blit cuts it: the drawn rectangle to the clip, the source by the same share in its own pixels, both
// rounded. False when nothing is left to draw.
bool CutAsSdl(SDL_Rect& source, SDL_Rect& drawn, int width, int height, const SDL_Rect& clip) {
    Span x = Span::Of(source.x, source.w, drawn.x, drawn.w);
    Span y = Span::Of(source.y, source.h, drawn.y, drawn.h);
    x.Cut(static_cast<double>(drawn.w) / source.w, width, clip.x, clip.w);
    y.Cut(static_cast<double>(drawn.h) / source.h, height, clip.y, clip.h);
    // SDL rounds half away from zero.
    const auto whole = [](double value) { return static_cast<int>(std::round(value)); };
    SDL_Rect cutSource{whole(x.from), whole(y.from), whole(x.to - x.from), whole(y.to - y.from)};
    SDL_Rect cutDrawn{whole(x.drawnFrom), whole(y.drawnFrom), whole(x.drawnTo - x.drawnFrom),
                      whole(y.drawnTo - y.drawnFrom)};
    const SDL_Rect bounds{0, 0, width, height};
    SDL_IntersectRect(&bounds, &cutSource, &source);
    const bool left = SDL_IntersectRect(&clip, &cutDrawn, &drawn);
    return left && source.w > 0 && source.h > 0;
}

// A box round the points it is given, in the target's pixels.
class Extent {
public:
    void Add(SDL_FPoint point) {
        x0_ = std::min(x0_, point.x);
        y0_ = std::min(y0_, point.y);
        x1_ = std::max(x1_, point.x);
        y1_ = std::max(y1_, point.y);
    }
    /// Whole pixels round it, and one more on each side for SDL's cutting of corners to whole pixels, within
    /// `clip`; empty when nothing was added.
    [[nodiscard]] SDL_Rect Within(const SDL_Rect& clip) const {
        if (!(x0_ <= x1_) || !(y0_ <= y1_)) return {};
        const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -1e9f, 1e9f)); };
        const int left = whole(std::floor(x0_)) - 1, top = whole(std::floor(y0_)) - 1;
        const SDL_Rect box{left, top, whole(std::ceil(x1_)) + 1 - left, whole(std::ceil(y1_)) + 1 - top};
        SDL_Rect bounds{};
        return SDL_IntersectRect(&box, &clip, &bounds) ? bounds : SDL_Rect{};
    }

private:
    float x0_ = std::numeric_limits<float>::infinity();
    float y0_ = std::numeric_limits<float>::infinity();
    float x1_ = -std::numeric_limits<float>::infinity();
    float y1_ = -std::numeric_limits<float>::infinity();
};

} // namespace

Painter::Painter(SDL_Renderer* renderer, SpriteTextures& textures, TtfText& text, render::SpriteCache& sprites)
    : renderer_(renderer), textures_(textures), text_(text), sprites_(sprites) {
    text_.SetBeforeAtlasClear([this] { Flush(); });
    scalesOnProcessor_ = IsSoftware(renderer_);
}

Painter::~Painter() {
    // The callback holds this painter's address, and the text object is only borrowed, so it must
    // not keep the callback once the painter is gone.
    text_.SetBeforeAtlasClear(nullptr);
}

bool Painter::Small() const {
    return viewport_.scale < kHalfSizeBelow;
}

SDL_Color ToSdl(uikit::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void Painter::Begin(const Viewport& viewport) {
    viewport_ = viewport;
    area_ = {Whole(viewport.x), Whole(viewport.y), Whole(viewport.Width()), Whole(viewport.Height())};
    SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
}

void Painter::Region(const SDL_Rect& region, uikit::Color clear) {
    Flush();
    region_ = region;
    SDL_RenderSetClipRect(renderer_, &region_);
    const SDL_Color c = ToSdl(clear);
    // Opaque fills are copies: blended, the software renderer takes several times as long over the screen.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Rect screen{};
    const bool onScreen = SDL_IntersectRect(&region_, &area_, &screen);
    if (!onScreen || !SDL_RectEquals(&screen, &region_)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &region_);
    }
    if (onScreen) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &screen);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clip_ = area_;
    sdlClip_ = onScreen ? screen : region_;
    SDL_RenderSetClipRect(renderer_, &sdlClip_);
}

void Painter::Sprite(const render::WorldSprite& sprite) {
    if (!Clip(false, {})) return;
    const SpriteTextures::Texture texture = textures_.Of(*sprite.sprite, Small());
    if (!texture.texture) return;
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = Output(sprite.corners[i].x, sprite.corners[i].y);
    const SDL_Color color = ToSdl(sprite.color);
    Quad(texture.texture, BlendFor(texture.opaque, color), corners, color, sprite.sprite);
    if (!sprite.sprite->placeholder) return;
    const uikit::Quad onScreen{{{sprite.corners[0].x, sprite.corners[0].y},
                                {sprite.corners[1].x, sprite.corners[1].y},
                                {sprite.corners[2].x, sprite.corners[2].y},
                                {sprite.corners[3].x, sprite.corners[3].y}}};
    Label(sprite.sprite->name, onScreen.Bounds(), color.a);
}

SDL_Rect Painter::Bounds(const render::WorldSprite& sprite) {
    Extent extent;
    for (const scene::Vec3& corner : sprite.corners)
        extent.Add(Output(corner.x, corner.y));
    return extent.Within(area_);
}

SDL_Rect Painter::Bounds(const uikit::DrawList& list, const uikit::DrawItem& item) {
    SDL_Rect clip{};
    if (!ClipRect(item.clipped, item.clip, clip)) return {};
    Extent extent;
    const auto addQuad = [&](const uikit::Quad& quad) {
        for (const uikit::Vec2 corner : quad.corners)
            extent.Add(Output(corner.x, corner.y));
    };
    if (item.kind == uikit::DrawKind::Image) {
        for (const uikit::Vertex& vertex : list.Vertices(item))
            extent.Add(Output(vertex.position.x, vertex.position.y));
        // A placeholder's label lies in its rectangle.
        if (item.spriteData ? item.spriteData->placeholder : !item.sprite.empty()) addQuad(item.quad);
        return extent.Within(clip);
    }
    for (const uikit::TextRun& run : list.Runs(item)) {
        if (run.kind != uikit::TextRun::Kind::Glyphs) {
            addQuad(run.quad);
            continue;
        }
        PlaceGlyphs(list.Glyphs(run), run.pixelSize, run.right, run.up, run.offset,
                    [&](const TtfText::Glyph&, const SDL_FPoint(&corners)[4]) {
                        for (const SDL_FPoint& corner : corners)
                            extent.Add(corner);
                    });
    }
    return extent.Within(clip);
}

void Painter::Item(const uikit::DrawList& list, const uikit::DrawItem& item) {
    // False means that nothing of the item would be visible, so no texture is looked up for it.
    if (!Clip(item.clipped, item.clip)) return;
    if (item.kind == uikit::DrawKind::Image) {
        Image(list, item);
    } else {
        Text(list, item);
    }
}

void Painter::Image(const uikit::DrawList& list, const uikit::DrawItem& item) {
    const assets::Sprite* sprite = item.spriteData;
    if (!sprite && !item.sprite.empty()) sprite = &sprites_.Placeholder(item.sprite);
    SpriteTextures::Texture texture{nullptr, true};
    if (sprite) {
        texture = textures_.Of(*sprite, Small());
        if (!texture.texture) return;
    }
    const SDL_Color color = ToSdl(item.color);
    Triangles(texture.texture, BlendFor(texture.opaque, color), list.Vertices(item), color, sprite);
    if (sprite && sprite->placeholder) Label(sprite->name, item.quad.Bounds(), color.a);
}

void Painter::Text(const uikit::DrawList& list, const uikit::DrawItem& item) {
    for (const uikit::TextRun& run : list.Runs(item)) {
        const SDL_Color color = ToSdl(run.color);
        if (run.kind == uikit::TextRun::Kind::Glyphs) {
            Glyphs(list.Glyphs(run), run.pixelSize, run.right, run.up, run.offset, color);
            continue;
        }
        const assets::Sprite& inlined = sprites_.Get(run.sprite);
        const SpriteTextures::Texture picture = textures_.Of(inlined, Small());
        if (!picture.texture) continue;
        SDL_FPoint corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = Output(run.quad.corners[i].x, run.quad.corners[i].y);
        Quad(picture.texture, BlendFor(picture.opaque, color), corners, color, &inlined);
    }
}

template <class Each>
void Painter::PlaceGlyphs(std::span<const uikit::PlacedGlyph> glyphs, float pixelSize, uikit::Vec2 right,
                          uikit::Vec2 up, uikit::Vec2 offset, Each&& each) {
    const int pixels = WholePixels(pixelSize * viewport_.scale);
    // Screen pixels of one drawn pixel.
    const float drawn = pixelSize / static_cast<float>(pixels);
    const bool upright = right == uikit::Vec2{1.0f, 0.0f} && up == uikit::Vec2{0.0f, 1.0f};
    for (const uikit::PlacedGlyph& placed : glyphs) {
        const TtfText::Glyph glyph = text_.GlyphAt(placed.code, pixels);
        if (!glyph.texture) continue;
        const uikit::Vec2 pen = placed.origin + offset;
        SDL_FPoint corners[4];
        if (upright) {
            // On whole pixels, one drawn pixel to a window pixel: sharp.
            const float x0 = std::round(viewport_.OutputX(pen.x)) + static_cast<float>(glyph.left);
            const float y0 = std::round(viewport_.OutputY(pen.y)) - static_cast<float>(glyph.top);
            const float x1 = x0 + static_cast<float>(glyph.source.w);
            const float y1 = y0 + static_cast<float>(glyph.source.h);
            corners[0] = {x0, y1};
            corners[1] = {x0, y0};
            corners[2] = {x1, y0};
            corners[3] = {x1, y1};
        } else {
            const uikit::Vec2 topLeft =
                pen + right * (static_cast<float>(glyph.left) * drawn) + up * (static_cast<float>(glyph.top) * drawn);
            const uikit::Vec2 across = right * (static_cast<float>(glyph.source.w) * drawn);
            const uikit::Vec2 down = up * (-static_cast<float>(glyph.source.h) * drawn);
            const uikit::Vec2 points[4] = {topLeft + down, topLeft, topLeft + across, topLeft + across + down};
            for (int i = 0; i < 4; ++i)
                corners[i] = Output(points[i].x, points[i].y);
        }
        each(glyph, corners);
    }
}

void Painter::Glyphs(std::span<const uikit::PlacedGlyph> glyphs, float pixelSize, uikit::Vec2 right, uikit::Vec2 up,
                     uikit::Vec2 offset, SDL_Color color) {
    PlaceGlyphs(glyphs, pixelSize, right, up, offset, [&](const TtfText::Glyph& glyph, const SDL_FPoint(&corners)[4]) {
        Quad(glyph.texture, SDL_BLENDMODE_BLEND, corners, color, nullptr, &glyph.source);
    });
}

void Painter::Lines(std::string_view text, float size, const uikit::Rect& area, uikit::TextAnchor alignment, bool wrap,
                    SDL_Color color) {
    uikit::TextStyle style;
    style.fontSize = size;
    style.alignment = alignment;
    style.wrap = wrap;
    // Titles, bodies and sprite names are shown as written, with no markup read from them.
    style.richText = false;
    const uikit::TextLayout layout = uikit::LayOutText(text, style, area, text_);
    for (const uikit::TextLayoutRun& run : layout.runs) {
        // The scratch list is reused for each run; Glyphs has finished with it by the time it
        // returns.
        lineGlyphs_.clear();
        for (uint32_t g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g)
            lineGlyphs_.push_back({layout.glyphs[g].code, {layout.glyphs[g].x, run.baseline}});
        Glyphs(lineGlyphs_, size, {1.0f, 0.0f}, {0.0f, 1.0f}, {}, color);
    }
}

void Painter::Panel(uikit::Color fill, std::string_view title, std::string_view body) {
    if (!Clip(false, {})) return;
    Flush();
    const SDL_Color c = ToSdl(fill);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect area{viewport_.x, viewport_.y, viewport_.Width(), viewport_.Height()};
    SDL_RenderFillRectF(renderer_, &area);
    // In screen pixels: the title from 30 % down the screen, the body from 42 %, in the middle 84 %.
    const auto width = static_cast<float>(viewport_.screen.width);
    const auto height = static_cast<float>(viewport_.screen.height);
    const auto column = [&](float fromTop) {
        return uikit::Rect{width * 0.08f, 0.0f, width * 0.84f, height * (1.0f - fromTop)};
    };
    Lines(title, 72.0f, column(0.3f), uikit::TextAnchor::UpperCenter, true, kWhite);
    Lines(body, 44.0f, column(0.42f), uikit::TextAnchor::UpperCenter, true, kWhite);
}

void Painter::End() {
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.EndFrame();
    text_.EndFrame();
}

void Painter::Batch(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture != batchTexture_ || blend != batchBlend_) Flush();
    // Set after the flush, which resets both fields.
    batchTexture_ = texture;
    batchBlend_ = blend;
}

void Painter::Quad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint (&corners)[4], SDL_Color color,
                   const assets::Sprite* sprite, const SDL_Rect* source) {
    SDL_FRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    int width = 0, height = 0;
    if (source && texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 && width > 0 &&
        height > 0) {
        uv = {static_cast<float>(source->x) / static_cast<float>(width),
              static_cast<float>(source->y) / static_cast<float>(height),
              static_cast<float>(source->w) / static_cast<float>(width),
              static_cast<float>(source->h) / static_cast<float>(height)};
    }
    const SDL_FPoint texels[4] = {{uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i], color, texels[i]};
    Send(texture, blend, quad, sprite);
}

void Painter::Send(SDL_Texture* texture, SDL_BlendMode blend, SDL_Vertex (&quad)[4], const assets::Sprite* sprite) {
    if (sprite && !TakeSized(*sprite, texture, quad)) return;
    Batch(texture, blend);
    const int first = static_cast<int>(vertices_.size());
    for (const SDL_Vertex& vertex : quad)
        vertices_.push_back(vertex);
    // Triangles that share the diagonal from top left to bottom right: in this order SDL's software
    // renderer draws an upright quad as one rectangle copy, several times faster than two triangles.
    for (int index : {0, 1, 3, 1, 2, 3})
        indices_.push_back(first + index);
}

bool Painter::TakeSized(const assets::Sprite& sprite, SDL_Texture*& texture, SDL_Vertex (&quad)[4]) {
    if (!scalesOnProcessor_ || !texture) return true;
    const SDL_FPoint bottomLeft = quad[0].position, topLeft = quad[1].position, topRight = quad[2].position,
                     bottomRight = quad[3].position;
    if (bottomLeft.x != topLeft.x || topRight.x != bottomRight.x || topLeft.y != topRight.y ||
        bottomLeft.y != bottomRight.y || !(topLeft.x < topRight.x) || !(topLeft.y < bottomLeft.y))
        return true;
    // The source and the drawn rectangle as SDL's software renderer cuts them to whole pixels.
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return true;
    const SDL_FPoint from = quad[1].tex_coord, to = quad[3].tex_coord;
    SDL_Rect source{static_cast<int>(from.x * static_cast<float>(width)),
                    static_cast<int>(from.y * static_cast<float>(height)), 0, 0};
    source.w = static_cast<int>(to.x * static_cast<float>(width) - static_cast<float>(source.x));
    source.h = static_cast<int>(to.y * static_cast<float>(height) - static_cast<float>(source.y));
    SDL_Rect drawn{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                   static_cast<int>(bottomRight.x - topLeft.x), static_cast<int>(bottomRight.y - topLeft.y)};
    if (source.w <= 0 || source.h <= 0 || drawn.w <= 0 || drawn.h <= 0 || (drawn.w == source.w && drawn.h == source.h))
        return true;
    // SDL stretches a copy that reaches past the target whole and cuts the stretched pixels; any other it cuts
    // before stretching, to the clip, and stretches the part of the source left.
    const bool inside =
        drawn.x >= 0 && drawn.y >= 0 && drawn.x + drawn.w <= targetWidth_ && drawn.y + drawn.h <= targetHeight_;
    if (inside && !CutAsSdl(source, drawn, width, height, clip_)) return false;
    const SpriteTextures::Texture sized = textures_.Sized(sprite, Small(), source, drawn.w, drawn.h);
    if (!sized.texture) return true;
    texture = sized.texture;
    const auto left = static_cast<float>(drawn.x), top = static_cast<float>(drawn.y);
    const auto right = static_cast<float>(drawn.x + drawn.w), bottom = static_cast<float>(drawn.y + drawn.h);
    const SDL_FPoint corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    const SDL_FPoint texels[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = corners[i];
        quad[i].tex_coord = texels[i];
    }
    return true;
}

void Painter::Triangles(SDL_Texture* texture, SDL_BlendMode blend, std::span<const uikit::Vertex> vertices,
                        SDL_Color color, const assets::Sprite* sprite) {
    const auto same = [](const uikit::Vertex& a, const uikit::Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y;
    };
    // SDL's software renderer copies a rectangle from its corner and size cut to whole pixels apart, so
    // pieces that meet at a fraction of a pixel (a sliced frame drawn scaled) would leave a pixel's gap
    // between them: their shared corners go to whole pixels, the same for both.
    const auto corner = [&](const uikit::Vertex& v) {
        const SDL_FPoint at = Output(v.position.x, v.position.y);
        return SDL_Vertex{{std::round(at.x), std::round(at.y)}, color, {v.uv.x, v.uv.y}};
    };
    size_t i = 0;
    while (i < vertices.size()) {
        // The UI's quads come as two triangles on the top-left to bottom-right diagonal: sent with their
        // shared corners as shared indices, SDL's software renderer copies them as rectangles, where its
        // triangle filler garbles large ones and reads past their texture.
        if (i + 6 <= vertices.size() && same(vertices[i + 3], vertices[i + 1]) &&
            same(vertices[i + 5], vertices[i + 2])) {
            SDL_Vertex quad[4] = {corner(vertices[i]), corner(vertices[i + 1]), corner(vertices[i + 4]),
                                  corner(vertices[i + 2])};
            Send(texture, blend, quad, sprite);
            i += 6;
            continue;
        }
        Batch(texture, blend);
        indices_.push_back(static_cast<int>(vertices_.size()));
        vertices_.push_back(
            {Output(vertices[i].position.x, vertices[i].position.y), color, {vertices[i].uv.x, vertices[i].uv.y}});
        ++i;
    }
}

void Painter::Label(std::string_view text, const uikit::Rect& box, Uint8 alpha) {
    // Measured once at size 100 and scaled from there. A name 400 wide in a box of 200 x 100 could
    // be 200 * 0.9 * 100 / 400 = 45 by width but only 25 by height, so it is drawn at 25.
    const float reference = text_.Width(text, 100.0f);
    // An empty name has no width to divide by.
    if (reference <= 0.0f) return;
    const float size = std::min(box.height * 0.25f, box.width * 0.9f * 100.0f / reference);
    // Judged in window pixels: size 10 at a scale of 0.5 is 5, and is left out.
    if (size * viewport_.scale < kSmallestLabel) return;
    Lines(text, size, box, uikit::TextAnchor::MiddleCenter, false, {255, 255, 255, alpha});
}

bool Painter::ClipRect(bool clipped, const uikit::Rect& clip, SDL_Rect& rect) const {
    rect = area_;
    if (!clipped) return !SDL_RectEmpty(&rect);
    const SDL_Point topLeft{Whole(viewport_.OutputX(clip.x)), Whole(viewport_.OutputY(clip.YMax()))};
    const SDL_Point bottomRight{Whole(viewport_.OutputX(clip.XMax())), Whole(viewport_.OutputY(clip.y))};
    const SDL_Rect wanted{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    return SDL_IntersectRect(&area_, &wanted, &rect);
}

bool Painter::Clip(bool clipped, const uikit::Rect& clip) {
    SDL_Rect wanted{};
    SDL_Rect drawn{};
    // SDL takes an empty clip for no clip at all: what it would clip away entirely is not drawn.
    if (!ClipRect(clipped, clip, wanted) || !SDL_IntersectRect(&wanted, &region_, &drawn)) return false;
    clip_ = wanted;
    if (SDL_RectEquals(&drawn, &sdlClip_)) return true;
    Flush();
    sdlClip_ = drawn;
    SDL_RenderSetClipRect(renderer_, &sdlClip_);
    return true;
}

// Sends the queued triangles in one call and starts an empty batch; with nothing queued it only
// sets the blend mode and resets the state.
void Painter::Flush() {
    // The blend mode is set just before drawing, as one texture can be drawn both with and without
    // blending in a frame. Without a texture SDL takes the renderer's own draw blend mode instead.
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    }
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    // No texture pointer is kept from one batch to the next, so a texture released in between is
    // not touched by a later flush.
    batchTexture_ = nullptr;
    batchBlend_ = SDL_BLENDMODE_BLEND;
}

} // namespace sdl
