#pragma once

// The textures of the sprites on screen, made from their pixels on first use and freed once a sprite has
// not been drawn for a while, so the window holds only what it shows. SDL's renderer has no mipmaps: a
// large sprite drawn at well under half its size would shimmer, sampled from its full pixels, so it is
// drawn from a copy at half its size (each pixel the mean of four, weighted by their alpha).

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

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

    /// Sprites this many pixels wide or high, or more, have a half-size copy for small drawing.
    static constexpr int kLargeSprite = 64;

    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The texture of a sprite; with `small` (drawn at under half its size), a large sprite's half-size copy.
    [[nodiscard]] Texture Of(const assets::Sprite& sprite, bool small = false);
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

    struct Key {
        const assets::Sprite* sprite;
        bool half;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<const void*>{}(key.sprite) ^ static_cast<size_t>(key.half);
        }
    };

    [[nodiscard]] TexturePtr Make(const assets::Sprite& sprite, bool half, bool& opaque);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<uint8_t> halfPixels_; // scratch of the half-size copies
    uint64_t frame_ = 0;
};

} // namespace sdl
