#include "engine/backend/sdl/SpriteTextures.h"

#include <string>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

constexpr uint64_t kKeepFrames = 300;

} // namespace

SDL_Texture* SpriteTextures::Of(const assets::Sprite& sprite) {
    Entry& entry = entries_[&sprite];
    entry.lastUsed = frame_;
    if (entry.pixels == sprite.rgba.data() && entry.width == sprite.width && entry.height == sprite.height)
        return entry.texture.get();
    entry.pixels = sprite.rgba.data();
    entry.width = sprite.width;
    entry.height = sprite.height;
    entry.texture.reset();
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.rgba.size() < static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height) * 4)
        return nullptr;
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, sprite.rgba.data(), sprite.width * 4) != 0) {
        platform::Log(platform::LogLevel::Warning, "the sprite '" + sprite.name + "' cannot be drawn: " + LastError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.texture = std::move(texture);
    return entry.texture.get();
}

void SpriteTextures::EndFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

} // namespace sdl
