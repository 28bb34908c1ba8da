#pragma once

// Draws one frame into the renderer's current target: the screen's area cleared inside its letterbox
// bars, the world's sprites, the UI's draw items (images simple, sliced and filled in their colour and
// alpha, texts as runs of glyphs and inline sprites, each clipped where its item is), placeholders with
// their labels, and the full-screen panels of the ad placeholder and of a start-up that stopped. Glyphs
// come from the text's atlas at the size they show in the window's pixels, so that text is sharp at any
// window size; upright ones are put on whole pixels. Where the window shows the screen at under half its
// size, large sprites come from their half-size copies. Quads that share a texture and a blending go to SDL
// in one batch. On the software renderer, a sprite drawn scaled comes from a copy stretched to the size it is
// drawn at (kept while it is drawn at that size frame after frame), cut by the item's clip as SDL would cut it.
//
// A frame may be drawn in parts (Region): each part is cleared and drawn with every item that touches it, and
// the pixels of a part are those a frame drawn whole has there, whatever cuts the part makes through items.
// SDL's software renderer cuts every other kind of quad (copies at their own size, fills, triangles, mirrored
// copies) pixel for pixel; only its scaled copies sample differently where a clip cuts them, which the
// stretched copies avoid. Bounds tells where an item draws, for choosing the parts.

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

    /// Starts a frame with the screen at `viewport` in the renderer's current target.
    void Begin(const Viewport& viewport);
    /// Starts a part of the frame: in `region` (the target's pixels), the bars black and the screen's area
    /// `clear`; nothing drawn later leaves the region or the screen's area.
    void Region(const SDL_Rect& region, uikit::Color clear);
    /// The whole of the target, for Region.
    [[nodiscard]] SDL_Rect Target() const { return {0, 0, targetWidth_, targetHeight_}; }
    void Sprite(const render::WorldSprite& sprite);
    /// One item of the UI's draw list.
    void Item(const uikit::DrawList& list, const uikit::DrawItem& item);
    /// The whole screen in `fill`, a title in its upper part and a body of text below it, both centred.
    void Panel(uikit::Color fill, std::string_view title, std::string_view body);
    /// Sends what is batched; ends the frame's drawing.
    void End();

    /// Where in the target an item draws: a rectangle round all it may touch, cut to its clip and the screen's
    /// area (empty: nothing). Needs Begin.
    [[nodiscard]] SDL_Rect Bounds(const render::WorldSprite& sprite);
    [[nodiscard]] SDL_Rect Bounds(const uikit::DrawList& list, const uikit::DrawItem& item);

private:
    void Image(const uikit::DrawList& list, const uikit::DrawItem& item);
    void Text(const uikit::DrawList& list, const uikit::DrawItem& item);
    /// Glyphs `pixelSize` screen pixels to the em with their pens at `origin` + `offset` on screen, upright
    /// along `right` and `up`.
    void Glyphs(std::span<const uikit::PlacedGlyph> glyphs, float pixelSize, uikit::Vec2 right, uikit::Vec2 up,
                uikit::Vec2 offset, SDL_Color color);
    /// Calls `each` with the atlas's glyph and its corners in the target, for every glyph of a run Glyphs draws.
    template <class Each>
    void PlaceGlyphs(std::span<const uikit::PlacedGlyph> glyphs, float pixelSize, uikit::Vec2 right, uikit::Vec2 up,
                     uikit::Vec2 offset, Each&& each);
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
    /// On a renderer that scales on the processor, an upright quad that would be scaled comes from the part of
    /// the sprite SDL would stretch, stretched to the size SDL would draw it at, cut by the item's clip as SDL cuts
    /// it, and copied pixel for pixel (SpriteTextures::Sized). False when SDL would draw nothing of it.
    bool TakeSized(const assets::Sprite& sprite, SDL_Texture*& texture, SDL_Vertex (&quad)[4]);
    /// A label that fits inside the box (screen pixels), centred on it.
    void Label(std::string_view text, const uikit::Rect& box, Uint8 alpha);
    /// Clips what follows to a screen rectangle (or to the screen's area alone) and the region; false when
    /// nothing of it is there.
    bool Clip(bool clipped, const uikit::Rect& clip);
    /// The target's rectangle of an item's clip and the screen's area; false when it is empty.
    bool ClipRect(bool clipped, const uikit::Rect& clip, SDL_Rect& rect) const;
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
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    SDL_Rect region_{0, 0, 0, 0};
    // The item's clip in the screen's area, as a frame drawn whole clips it, and what SDL is given: that in the
    // region.
    SDL_Rect clip_{0, 0, 0, 0};
    SDL_Rect sdlClip_{0, 0, 0, 0};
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
