#include "engine/backend/sdl/SpriteTextures.h"

#include <string>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

constexpr uint64_t kKeepFrames = 300;

} // namespace

SpriteTextures::Texture SpriteTextures::Of(const assets::Sprite& sprite) {
    Entry& entry = entries_[&sprite];
    entry.lastUsed = frame_;
    if (entry.pixels == sprite.rgba.data() && entry.width == sprite.width && entry.height == sprite.height)
        return {entry.texture.get(), entry.opaque};
    entry.pixels = sprite.rgba.data();
    entry.width = sprite.width;
    entry.height = sprite.height;
    entry.texture.reset();
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.rgba.size() < static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height) * 4)
        return {};
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, sprite.rgba.data(), sprite.width * 4) != 0) {
        platform::Log(platform::LogLevel::Warning, "the sprite '" + sprite.name + "' cannot be drawn: " + LastError());
        return {};
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.texture = std::move(texture);
    entry.opaque = true;
    for (size_t alpha = 3; alpha < sprite.rgba.size() && entry.opaque; alpha += 4)
        entry.opaque = sprite.rgba[alpha] == 255;
    return {entry.texture.get(), entry.opaque};
}

void SpriteTextures::EndFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

} // namespace sdl
