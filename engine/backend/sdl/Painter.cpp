#include "engine/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
// Labels smaller than this cannot be read; the placeholder shows its frame and cross alone.
constexpr float kSmallestLabel = 6.0f;

} // namespace

SDL_Color ToSdl(render::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

void Painter::Begin(const Viewport& viewport, render::Color clear) {
    viewport_ = viewport;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect area{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                        static_cast<int>(std::lround(viewport.Width())),
                        static_cast<int>(std::lround(viewport.Height()))};
    SDL_RenderSetClipRect(renderer_, &area);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &area);
}

void Painter::World(const std::vector<render::WorldSprite>& sprites) {
    for (const render::WorldSprite& sprite : sprites) {
        const SDL_FPoint corners[4] = {Output(sprite.corners[0]), Output(sprite.corners[1]), Output(sprite.corners[2]),
                                       Output(sprite.corners[3])};
        const SpriteTextures::Texture texture = textures_.Of(*sprite.sprite);
        if (!texture.texture) continue;
        const SDL_Color color = ToSdl(sprite.color);
        Quad(texture.texture, texture.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, corners,
             color);
        if (!sprite.sprite->placeholder) continue;
        float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
        for (const SDL_FPoint& c : corners) {
            x0 = std::min(x0, c.x);
            y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x);
            y1 = std::max(y1, c.y);
        }
        Label(sprite.sprite->name, {x0, y0, x1 - x0, y1 - y0}, color.a);
    }
}

void Painter::Panel(render::Color fill, std::string_view title, std::string_view body) {
    Flush();
    const SDL_Color c = ToSdl(fill);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect area{viewport_.x, viewport_.y, viewport_.Width(), viewport_.Height()};
    SDL_RenderFillRectF(renderer_, &area);
    const float centre = area.x + area.w * 0.5f;
    const int titleSize = static_cast<int>(std::lround(72.0f * viewport_.scale));
    const int bodySize = static_cast<int>(std::lround(44.0f * viewport_.scale));
    const auto wrap = static_cast<int>(area.w * 0.84f);
    Blit(text_.Wrapped(title, std::max(1, titleSize), wrap), centre, area.y + area.h * 0.3f, kWhite);
    Blit(text_.Wrapped(body, std::max(1, bodySize), wrap), centre, area.y + area.h * 0.42f, kWhite);
}

void Painter::End() {
    Flush();
    textures_.EndFrame();
    text_.EndFrame();
}

void Painter::Quad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint (&corners)[4], SDL_Color color) {
    if (texture != batchTexture_ || blend != batchBlend_) Flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
    static constexpr SDL_FPoint kUv[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i], color, kUv[i]});
    // Triangles that share the diagonal from top left to bottom right: in this order SDL's software
    // renderer draws an upright quad as one rectangle copy, several times faster than two triangles.
    for (int index : {0, 1, 3, 1, 2, 3})
        indices_.push_back(first + index);
}

void Painter::Label(std::string_view text, const SDL_FRect& box, Uint8 alpha) {
    const float reference = text_.Width(text, 100.0f);
    if (reference <= 0.0f) return;
    const float size = std::min(box.h * 0.25f, box.w * 0.9f * 100.0f / reference);
    if (size < kSmallestLabel) return;
    const TtfText::Texture label = text_.Glyphs(text, static_cast<int>(std::lround(size)));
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
