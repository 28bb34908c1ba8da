#pragma once

// The pixels of sprites by key, for drawing: read once through the source (the content library) and kept.
// A key the source cannot give (no entry in the reference map, a file that cannot be read) is drawn as a
// placeholder labelled with the key, which the log says once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Sprite.h"

namespace render {

class SpriteCache {
public:
    /// The pixels of a sprite key (the content library's LoadSprite); may throw.
    using SpriteSource = std::function<std::shared_ptr<const assets::Sprite>(std::string_view key)>;

    explicit SpriteCache(SpriteSource source) : source_(std::move(source)) {}

    /// The sprite of a key; stays valid as long as the cache.
    [[nodiscard]] const assets::Sprite& Get(std::string_view key);
    /// The labelled placeholder of a key whose pixels another part failed to load (and logged).
    [[nodiscard]] const assets::Sprite& Placeholder(std::string_view key);

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Sprites = std::unordered_map<std::string, std::shared_ptr<const assets::Sprite>, KeyHash, std::equal_to<>>;

    SpriteSource source_;
    Sprites sprites_;
    Sprites placeholders_;
};

} // namespace render
