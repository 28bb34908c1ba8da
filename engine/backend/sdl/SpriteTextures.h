#pragma once

// The textures of the sprites on screen, made from their pixels on first use and freed once a sprite has
// not been drawn for a while, so the window holds only what it shows. SDL's renderer has no mipmaps: a
// large sprite drawn at well under half its size would shimmer, sampled from its full pixels, so it is
// drawn from a copy at half its size (each pixel the mean of four, weighted by their alpha).
//
// For a renderer that draws on the processor, a sprite drawn scaled is stretched to the size it is drawn at,
// and kept so while it is drawn at that size frame after frame: SDL's software renderer scales a sprite by
// stretching it into a surface of the size it is drawn at and copying that, every time; kept, only the copy is
// left. The stretch is SDL's own, so the pixels are the same. A size asked for in one frame only (a sprite
// growing in a tween) is not kept past the next, and the kept ones together hold at most kSizedPixels pixels.

#include <algorithm>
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
    /// The `source` part of a sprite's texture (its half-size copy with `small`, as Of) stretched to `width` x
    /// `height`, valid until the next EndFrame but one; none when SDL cannot make it.
    [[nodiscard]] Texture Sized(const assets::Sprite& sprite, bool small, SDL_Rect source, int width, int height);
    static constexpr size_t kSizedPixels = size_t{32} << 20;

    /// Ends a frame: textures unused for a few seconds go.
    void EndFrame();
    [[nodiscard]] size_t Count() const { return entries_.size(); }
    /// The sprites kept at a size of their own.
    [[nodiscard]] size_t SizedCount() const {
        return static_cast<size_t>(
            std::count_if(sized_.begin(), sized_.end(), [](const auto& entry) { return entry.second.kept; }));
    }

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

    struct SizedKey {
        const assets::Sprite* sprite;
        bool half;
        int x, y, w, h; // the source part
        int width, height;
        friend bool operator==(const SizedKey&, const SizedKey&) = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& key) const {
            size_t hash = std::hash<const void*>{}(key.sprite);
            for (const int value : {static_cast<int>(key.half), key.x, key.y, key.w, key.h, key.width, key.height})
                hash = hash * 1000003u ^ std::hash<int>{}(value);
            return hash;
        }
    };
    struct SizedEntry {
        TexturePtr texture;
        const uint8_t* pixels = nullptr;
        bool opaque = false;
        bool kept = false; // counted in the budget
        uint64_t lastUsed = 0;
    };

    [[nodiscard]] TexturePtr Make(const assets::Sprite& sprite, bool half, bool& opaque);
    /// The pixels a texture of the sprite is made from: its own, or its half-size copy in halfPixels_.
    const uint8_t* SourcePixels(const assets::Sprite& sprite, bool half, int& width, int& height);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<SizedKey, SizedEntry, SizedHash> sized_;
    size_t sizedPixels_ = 0;
    // The sizes made this frame and the last without being kept, whose copies go unless asked for again.
    std::vector<SizedKey> unkept_;
    std::vector<SizedKey> lastUnkept_;
    std::vector<uint8_t> halfPixels_; // scratch of the half-size copies
    uint64_t frame_ = 0;
};

} // namespace sdl
