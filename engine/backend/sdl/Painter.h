#pragma once

// Draws one frame into the renderer's current target: the screen's area cleared inside its letterbox
// bars, the world's sprites, the UI's draw items (images simple, sliced and filled in their colour and
// alpha, texts as runs of glyphs and inline sprites, each clipped where its item is), placeholders with
// their labels, and the full-screen panels of the ad placeholder and of a start-up that stopped. Glyphs
// come from the text's atlas at the size they show in the window's pixels, so that text is sharp at any
// window size; upright ones are put on whole pixels. Where the window shows the screen at under half its
// size, large sprites come from their half-size copies. Quads that share a texture and a blending go to SDL
// in one batch. On the software renderer, a sprite drawn scaled at the same size frame after frame comes from
// a copy kept at that size.

#include <span>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/Sdl.h"
#include "engine/backend/sdl/SpriteTextures.h"
#include "engine/backend/sdl/TtfText.h"
#include "engine/backend/sdl/Viewport.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/WorldDrawList.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RichText.h"

namespace sdl {

class Painter {
public:
    /// Draws what it has batched whenever the text's atlas is about to be cleared.
    Painter(SDL_Renderer* renderer, SpriteTextures& textures, TtfText& text, render::SpriteCache& sprites);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Bars black, the screen's area `clear`; nothing drawn later leaves the screen's area.
    void Begin(const Viewport& viewport, uikit::Color clear);
    void Sprite(const render::WorldSprite& sprite);
    /// One item of the UI's draw list.
    void Item(const uikit::DrawList& list, const uikit::DrawItem& item);
    /// The whole screen in `fill`, a title in its upper part and a body of text below it, both centred.
    void Panel(uikit::Color fill, std::string_view title, std::string_view body);
    /// Sends what is batched; ends the frame's drawing.
    void End();

private:
    void Image(const uikit::DrawList& list, const uikit::DrawItem& item);
    void Text(const uikit::DrawList& list, const uikit::DrawItem& item);
    /// Glyphs `pixelSize` screen pixels to the em with their pens at `origin` + `offset` on screen, upright
    /// along `right` and `up`.
    void Glyphs(std::span<const uikit::PlacedGlyph> glyphs, float pixelSize, uikit::Vec2 right, uikit::Vec2 up,
                uikit::Vec2 offset, SDL_Color color);
    /// Plain text `size` screen pixels to the em, laid out in `area` (screen pixels).
    void Lines(std::string_view text, float size, const uikit::Rect& area, uikit::TextAnchor alignment, bool wrap,
               SDL_Color color);
    /// A quad of `texture` (null: of the plain colour) between corners bottom-left, top-left, top-right and
    /// bottom-right of the texture's `source` part (the whole texture when null); `sprite`: the sprite the
    /// texture is of (null for glyphs).
    void Quad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint (&corners)[4], SDL_Color color,
              const assets::Sprite* sprite, const SDL_Rect* source = nullptr);
    void Triangles(SDL_Texture* texture, SDL_BlendMode blend, std::span<const uikit::Vertex> vertices, SDL_Color color,
                   const assets::Sprite* sprite);
    /// Batches a quad of four vertices in Quad's order.
    void Send(SDL_Texture* texture, SDL_BlendMode blend, SDL_Vertex (&quad)[4], const assets::Sprite* sprite);
    /// On a renderer that scales on the processor, an upright quad that would be scaled comes from the sprite's
    /// texture kept at the size it is drawn at instead, copied pixel for pixel (SpriteTextures::Sized).
    void TakeSized(const assets::Sprite& sprite, SDL_Texture*& texture, SDL_Vertex (&quad)[4]);
    /// A label that fits inside the box (screen pixels), centred on it.
    void Label(std::string_view text, const uikit::Rect& box, Uint8 alpha);
    /// Clips what follows to a screen rectangle (or to the screen's area alone); false when nothing of it
    /// is on the screen.
    bool Clip(bool clipped, const uikit::Rect& clip);
    void Batch(SDL_Texture* texture, SDL_BlendMode blend);
    void Flush();
    /// Sprites are drawn at under half their size: the screen is drawn small in the window.
    [[nodiscard]] bool Small() const;
    [[nodiscard]] SDL_FPoint Output(float x, float y) const { return {viewport_.OutputX(x), viewport_.OutputY(y)}; }

    SDL_Renderer* renderer_;
    SpriteTextures& textures_;
    TtfText& text_;
    render::SpriteCache& sprites_;
    Viewport viewport_;
    SDL_Rect area_{0, 0, 0, 0};
    SDL_Rect clip_{0, 0, 0, 0};
    bool scalesOnProcessor_ = false;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<uikit::PlacedGlyph> lineGlyphs_; // scratch of Lines
};

/// A colour as SDL's bytes.
[[nodiscard]] SDL_Color ToSdl(uikit::Color color);

} // namespace sdl
