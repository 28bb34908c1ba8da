/*
 * Looks sprites up by key in two maps, each filled on first request. Entries are not removed or
 * replaced, and the pixels live on the heap, so returned references survive later insertions.
 */
#include "engine/render/SpriteCache.h"

#include <exception>

#include "engine/platform/Log.h"

namespace render {

const assets::Sprite& SpriteCache::Get(std::string_view key) {
    if (auto found = sprites_.find(key); found != sprites_.end()) return *found->second;
    std::shared_ptr<const assets::Sprite> sprite;
    try {
        sprite = source_(key);
    } catch (const std::exception& failure) {
        platform::Log(platform::LogLevel::Warning,
                      "the sprite '" + std::string(key) + "' is drawn as a placeholder: " + failure.what());
    }
    // A throw and a null result both end here. Storing the placeholder under the key keeps the
    // source from being asked again.
    if (!sprite) sprite = std::make_shared<const assets::Sprite>(assets::PlaceholderSprite(std::string(key)));
    return *sprites_.emplace(std::string(key), std::move(sprite)).first->second;
}

const assets::Sprite& SpriteCache::Placeholder(std::string_view key) {
    // Kept apart from sprites_, so a placeholder requested here does not stop Get from loading the
    // key's pixels.
    if (auto found = placeholders_.find(key); found != placeholders_.end()) return *found->second;
    auto sprite = std::make_shared<const assets::Sprite>(assets::PlaceholderSprite(std::string(key)));
    return *placeholders_.emplace(std::string(key), std::move(sprite)).first->second;
}

} // namespace render
