#pragma once

// Draws one frame into the renderer's current target: the screen's area cleared inside its letterbox
// bars, the world's sprites (placeholders with their labels), and the full-screen panels of the ad
// placeholder and of a start-up that stopped. Quads that share a texture go to SDL in one batch.

#include <string_view>
#include <vector>

#include "engine/backend/sdl/Sdl.h"
#include "engine/backend/sdl/SpriteTextures.h"
#include "engine/backend/sdl/TtfText.h"
#include "engine/backend/sdl/Viewport.h"
#include "engine/render/WorldDrawList.h"

namespace sdl {

class Painter {
public:
    Painter(SDL_Renderer* renderer, SpriteTextures& textures, TtfText& text)
        : renderer_(renderer), textures_(textures), text_(text) {}

    /// Bars black, the screen's area `clear`; nothing drawn later leaves the screen's area.
    void Begin(const Viewport& viewport, render::Color clear);
    void World(const std::vector<render::WorldSprite>& sprites);
    /// The whole screen in `fill`, a title in its upper part and a body of text below it, both centred.
    void Panel(render::Color fill, std::string_view title, std::string_view body);
    /// Sends what is batched; ends the frame's drawing.
    void End();

private:
    /// A quad of `texture` (null: of the plain colour) between corners bottom-left, top-left, top-right and
    /// bottom-right of the texture.
    void Quad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint (&corners)[4], SDL_Color color);
    /// A label that fits inside the box, centred on it.
    void Label(std::string_view text, const SDL_FRect& box, Uint8 alpha);
    void Blit(const TtfText::Texture& texture, float centreX, float top, SDL_Color color);
    void Flush();
    [[nodiscard]] SDL_FPoint Output(scene::Vec3 screen) const {
        return {viewport_.OutputX(screen.x), viewport_.OutputY(screen.y)};
    }

    SDL_Renderer* renderer_;
    SpriteTextures& textures_;
    TtfText& text_;
    Viewport viewport_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// A colour as SDL's bytes.
[[nodiscard]] SDL_Color ToSdl(render::Color color);

} // namespace sdl
