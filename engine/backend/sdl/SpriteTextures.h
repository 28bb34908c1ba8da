#pragma once

// The textures of the sprites on screen, made from their pixels on first use and freed once a sprite has
// not been drawn for a while, so the window holds only what it shows.

#include <cstdint>
#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/backend/sdl/Sdl.h"

namespace sdl {

class SpriteTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr; // null when SDL cannot make one (logged once per sprite)
        /// Every pixel is opaque: drawn untinted in alpha it needs no blending, which a software renderer
        /// does several times faster.
        bool opaque = false;
    };

    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The texture of a sprite.
    [[nodiscard]] Texture Of(const assets::Sprite& sprite);
    /// Ends a frame: textures unused for a few seconds go.
    void EndFrame();
    [[nodiscard]] size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        TexturePtr texture;
        // What the texture was made from: a sprite freed and another made at its address is told apart.
        const uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<const assets::Sprite*, Entry> entries_;
    uint64_t frame_ = 0;
};

} // namespace sdl
