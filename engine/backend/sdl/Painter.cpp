#include "engine/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

int Whole(float value) {
    return static_cast<int>(std::lround(value));
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
// Labels smaller than this cannot be read; the placeholder shows its frame and cross alone.
constexpr float kSmallestLabel = 6.0f;

SDL_BlendMode BlendFor(bool opaque, SDL_Color color) {
    return opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

} // namespace

SDL_Color ToSdl(uikit::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void Painter::Begin(const Viewport& viewport, uikit::Color clear) {
    viewport_ = viewport;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    area_ = {Whole(viewport.x), Whole(viewport.y), Whole(viewport.Width()), Whole(viewport.Height())};
    clip_ = area_;
    SDL_RenderSetClipRect(renderer_, &area_);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &area_);
}

void Painter::Sprite(const render::WorldSprite& sprite) {
    Clip(false, {});
    const SpriteTextures::Texture texture = textures_.Of(*sprite.sprite);
    if (!texture.texture) return;
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = Output(sprite.corners[i].x, sprite.corners[i].y);
    const SDL_Color color = ToSdl(sprite.color);
    Quad(texture.texture, BlendFor(texture.opaque, color), corners, color);
    if (!sprite.sprite->placeholder) return;
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const SDL_FPoint& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    Label(sprite.sprite->name, {x0, y0, x1 - x0, y1 - y0}, color.a);
}

void Painter::Item(const uikit::DrawList& list, const uikit::DrawItem& item) {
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
        texture = textures_.Of(*sprite);
        if (!texture.texture) return;
    }
    const SDL_Color color = ToSdl(item.color);
    Triangles(texture.texture, BlendFor(texture.opaque, color), list.Vertices(item), color);
    if (sprite && sprite->placeholder) Label(sprite->name, OutputBounds(item.quad), color.a);
}

void Painter::Text(const uikit::DrawList& list, const uikit::DrawItem& item) {
    for (const uikit::TextRun& run : list.Runs(item)) {
        SDL_FPoint corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = Output(run.quad.corners[i].x, run.quad.corners[i].y);
        const SDL_Color color = ToSdl(run.color);
        if (run.kind == uikit::TextRun::Kind::Glyphs) {
            // Made at the size it shows in the window's pixels, so that it is sharp at any window size.
            const TtfText::Texture glyphs = text_.Glyphs(run.text, std::max(1, Whole(run.pixelSize * viewport_.scale)));
            if (glyphs.texture) Quad(glyphs.texture, SDL_BLENDMODE_BLEND, corners, color);
        } else if (const SpriteTextures::Texture picture = textures_.Of(sprites_.Get(run.sprite)); picture.texture) {
            Quad(picture.texture, BlendFor(picture.opaque, color), corners, color);
        }
    }
}

void Painter::Panel(uikit::Color fill, std::string_view title, std::string_view body) {
    Clip(false, {});
    Flush();
    const SDL_Color c = ToSdl(fill);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect area{viewport_.x, viewport_.y, viewport_.Width(), viewport_.Height()};
    SDL_RenderFillRectF(renderer_, &area);
    const float centre = area.x + area.w * 0.5f;
    const int titleSize = std::max(1, Whole(72.0f * viewport_.scale));
    const int bodySize = std::max(1, Whole(44.0f * viewport_.scale));
    const auto wrap = static_cast<int>(area.w * 0.84f);
    Blit(text_.Wrapped(title, titleSize, wrap), centre, area.y + area.h * 0.3f, kWhite);
    Blit(text_.Wrapped(body, bodySize, wrap), centre, area.y + area.h * 0.42f, kWhite);
}

void Painter::End() {
    Flush();
    textures_.EndFrame();
    text_.EndFrame();
}

void Painter::Batch(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture != batchTexture_ || blend != batchBlend_) Flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
}

void Painter::Quad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint (&corners)[4], SDL_Color color) {
    Batch(texture, blend);
    static constexpr SDL_FPoint kUv[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i], color, kUv[i]});
    // Triangles that share the diagonal from top left to bottom right: in this order SDL's software
    // renderer draws an upright quad as one rectangle copy, several times faster than two triangles.
    for (int index : {0, 1, 3, 1, 2, 3})
        indices_.push_back(first + index);
}

void Painter::Triangles(SDL_Texture* texture, SDL_BlendMode blend, std::span<const uikit::Vertex> vertices,
                        SDL_Color color) {
    Batch(texture, blend);
    const auto same = [](const uikit::Vertex& a, const uikit::Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y;
    };
    const auto push = [&](const uikit::Vertex& v) {
        vertices_.push_back({Output(v.position.x, v.position.y), color, {v.uv.x, v.uv.y}});
    };
    size_t i = 0;
    while (i < vertices.size()) {
        // The UI's quads come as two triangles on the top-left to bottom-right diagonal: sent with their
        // shared corners as shared indices, SDL's software renderer copies them as rectangles, where its
        // triangle filler garbles large ones and reads past their texture.
        if (i + 6 <= vertices.size() && same(vertices[i + 3], vertices[i + 1]) &&
            same(vertices[i + 5], vertices[i + 2])) {
            const int first = static_cast<int>(vertices_.size());
            for (const size_t corner : {i, i + 1, i + 4, i + 2})
                push(vertices[corner]);
            for (int index : {0, 1, 3, 1, 2, 3})
                indices_.push_back(first + index);
            i += 6;
            continue;
        }
        indices_.push_back(static_cast<int>(vertices_.size()));
        push(vertices[i]);
        ++i;
    }
}

void Painter::Label(std::string_view text, const SDL_FRect& box, Uint8 alpha) {
    const float reference = text_.Width(text, 100.0f);
    if (reference <= 0.0f) return;
    const float size = std::min(box.h * 0.25f, box.w * 0.9f * 100.0f / reference);
    if (size < kSmallestLabel) return;
    const TtfText::Texture label = text_.Glyphs(text, Whole(size));
    Blit(label, box.x + box.w * 0.5f, box.y + (box.h - static_cast<float>(label.height)) * 0.5f,
         {255, 255, 255, alpha});
}

void Painter::Blit(const TtfText::Texture& texture, float centreX, float top, SDL_Color color) {
    if (!texture.texture) return;
    const float left = centreX - static_cast<float>(texture.width) * 0.5f;
    const float right = left + static_cast<float>(texture.width);
    const float bottom = top + static_cast<float>(texture.height);
    const SDL_FPoint corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    Quad(texture.texture, SDL_BLENDMODE_BLEND, corners, color);
}

bool Painter::Clip(bool clipped, const uikit::Rect& clip) {
    SDL_Rect wanted = area_;
    if (clipped) {
        const SDL_Point topLeft{Whole(viewport_.OutputX(clip.x)), Whole(viewport_.OutputY(clip.YMax()))};
        const SDL_Point bottomRight{Whole(viewport_.OutputX(clip.XMax())), Whole(viewport_.OutputY(clip.y))};
        const SDL_Rect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        // SDL takes an empty clip for no clip at all: what it would clip away entirely is not drawn.
        if (!SDL_IntersectRect(&area_, &rect, &wanted)) return false;
    }
    if (SDL_RectEquals(&wanted, &clip_)) return true;
    Flush();
    clip_ = wanted;
    SDL_RenderSetClipRect(renderer_, &clip_);
    return true;
}

SDL_FRect Painter::OutputBounds(const uikit::Quad& quad) const {
    const uikit::Rect bounds = quad.Bounds();
    const SDL_FPoint topLeft = Output(bounds.x, bounds.YMax());
    return {topLeft.x, topLeft.y, bounds.width * viewport_.scale, bounds.height * viewport_.scale};
}

void Painter::Flush() {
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
    batchTexture_ = nullptr;
    batchBlend_ = SDL_BLENDMODE_BLEND;
}

} // namespace sdl
