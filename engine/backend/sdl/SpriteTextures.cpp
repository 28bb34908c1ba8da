/*
 * Turns sprites into SDL textures and caches them in two maps: whole sprites, at full or half
 * size, and parts of them stretched in software to an exact pixel size. A request for a stretched
 * copy first goes through the whole-sprite lookup, which checks the sprite's size and pixels and
 * supplies the opacity. Callers get raw pointers while the maps keep ownership. The frame counter
 * stamps each use, and EndFrame, called once per frame, advances it and frees what has gone out of
 * use.
 */
#include "engine/backend/sdl/SpriteTextures.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

// Both the limit of disuse and the interval between sweeps, so an unused entry goes when it is 301
// to 600 frames old: last used in frame 299 it goes at 600, last used in frame 300 it stays at 600
// and goes at 900.
constexpr uint64_t kKeepFrames = 300;

} // namespace

namespace {

// Half the size, rounded up: each pixel the mean of up to four, their colours weighted by their alpha so
// that a transparent neighbour does not darken an edge.
void HalfSize(const assets::Sprite& sprite, std::vector<uint8_t>& out, int& width, int& height) {
    width = (sprite.width + 1) / 2;
    height = (sprite.height + 1) / 2;
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            uint32_t count = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    // An odd size has no second pixel at its far edge, so the last one is read
                    // twice: width 5 gives 3 columns, and column 2 reads 4 and 4 instead of 4 and
                    // 5.
                    const int sx = std::min(2 * x + dx, sprite.width - 1);
                    const int sy = std::min(2 * y + dy, sprite.height - 1);
                    const uint8_t* p = &sprite.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(sprite.width) +
                                                     static_cast<size_t>(sx)) *
                                                    4];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += static_cast<uint32_t>(p[c]) * p[3];
                    sum[3] += p[3];
                    ++count;
                }
            }
            uint8_t* q = &out[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            // Adding half the divisor rounds to nearest. Two opaque pixels of red 200 beside two
            // clear ones give (102000 + 255) / 510 = 200, with alpha (510 + 2) / 4 = 128. Four
            // clear pixels would divide by zero, hence the test.
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<uint8_t>(sum[3] > 0 ? (sum[c] + sum[3] / 2) / sum[3] : 0);
            q[3] = static_cast<uint8_t>((sum[3] + count / 2) / count);
        }
    }
}

} // namespace

SpriteTextures::Texture SpriteTextures::Of(const assets::Sprite& sprite, bool small) {
    const bool half = small && (sprite.width >= kLargeSprite || sprite.height >= kLargeSprite);
    Entry& entry = entries_[{&sprite, half}];
    entry.lastUsed = frame_;
    // The key is the sprite's address, which another sprite may come to occupy, so the pixel
    // buffer and size must match too. They are recorded before the texture is made: a sprite that
    // failed matches here afterwards and returns null without a new attempt or another warning.
    if (entry.pixels == sprite.rgba.data() && entry.width == sprite.width && entry.height == sprite.height)
        return {entry.texture.get(), entry.opaque};
    entry.pixels = sprite.rgba.data();
    entry.width = sprite.width;
    entry.height = sprite.height;
    entry.texture.reset();
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.rgba.size() < static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height) * 4)
        return {};
    entry.texture = Make(sprite, half, entry.opaque);
    return {entry.texture.get(), entry.opaque};
}

// The half-size result lives in the shared halfPixels_ buffer, so the pointer holds only until the
// next half-size request.
const uint8_t* SpriteTextures::SourcePixels(const assets::Sprite& sprite, bool half, int& width, int& height) {
    width = sprite.width;
    height = sprite.height;
    if (!half) return sprite.rgba.data();
    HalfSize(sprite, halfPixels_, width, height);
    return halfPixels_.data();
}

SpriteTextures::Texture SpriteTextures::Sized(const assets::Sprite& sprite, bool small, SDL_Rect source, int width,
                                              int height) {
    // Also refreshes the whole texture's last use, so it stays cached as long as its stretched
    // copies are asked for.
    const Texture whole = Of(sprite, small);
    if (!whole.texture || width <= 0 || height <= 0) return {};
    // Must be the same choice as in Of: `source` is clipped against the chosen copy, so it counts
    // in half-size pixels when that one is used.
    const bool half = small && (sprite.width >= kLargeSprite || sprite.height >= kLargeSprite);
    const SizedKey key{&sprite, half, source.x, source.y, source.w, source.h, width, height};
    SizedEntry& entry = sized_[key];
    const auto pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (entry.texture && entry.pixels == sprite.rgba.data()) {
        if (!entry.kept && entry.lastUsed + 1 == frame_) {
            // Kept from the second frame in a row that asks for it on, within the budget.
            if (sizedPixels_ + pixels <= kSizedPixels) {
                entry.kept = true;
                sizedPixels_ += pixels;
            } else {
                unkept_.push_back(key);
            }
        }
        entry.lastUsed = frame_;
        return {entry.texture.get(), entry.opaque};
    }
    // The sprite's pixels have moved, so the old copy gives back its share of the budget before it
    // is replaced.
    if (entry.kept) sizedPixels_ -= pixels;
    entry.kept = false;
    entry.texture.reset();
    entry.lastUsed = frame_;
    int sourceWidth = 0, sourceHeight = 0;
    const uint8_t* from = SourcePixels(sprite, half, sourceWidth, sourceHeight);
    SDL_Rect part = source;
    const SDL_Rect bounds{0, 0, sourceWidth, sourceHeight};
    if (!SDL_IntersectRect(&part, &bounds, &part)) return {};
    // This surface borrows the pixels without copying them; the stretch only reads them, which
    // makes the const_cast harmless.
    SurfacePtr original(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(from), sourceWidth, sourceHeight, 32,
                                                           sourceWidth * 4, SDL_PIXELFORMAT_RGBA32));
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!original || !stretched || SDL_SoftStretchLinear(original.get(), &part, stretched.get(), nullptr) != 0)
        return {};
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, stretched->pixels, stretched->pitch) != 0) return {};
    entry.texture = std::move(texture);
    entry.pixels = sprite.rgba.data();
    // Blending opaque pixels gives opaque ones, so the whole sprite's answer holds for a part; an
    // opaque part of a partly clear sprite merely counts as not opaque.
    entry.opaque = whole.opaque;
    unkept_.push_back(key);
    return {entry.texture.get(), entry.opaque};
}

TexturePtr SpriteTextures::Make(const assets::Sprite& sprite, bool half, bool& opaque) {
    int width = 0;
    int height = 0;
    const uint8_t* pixels = SourcePixels(sprite, half, width, height);
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels, width * 4) != 0) {
        platform::Log(platform::LogLevel::Warning, "the sprite '" + sprite.name + "' cannot be drawn: " + LastError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    opaque = true;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    for (size_t alpha = 3; alpha < bytes && opaque; alpha += 4)
        opaque = pixels[alpha] == 255;
    return texture;
}

void SpriteTextures::EndFrame() {
    ++frame_;
    // A copy made for one frame lives into the next, which keeps it if it asks for it again.
    for (const SizedKey& key : lastUnkept_) {
        const auto found = sized_.find(key);
        // A copy made in frame 10 is looked at when the counter reaches 12: used again in 11 it
        // stays (11 + 1 is not below 12), otherwise its texture goes. The empty entry remains
        // until the sweep.
        if (found != sized_.end() && !found->second.kept && found->second.lastUsed + 1 < frame_)
            found->second.texture.reset();
    }
    std::swap(lastUnkept_, unkept_);
    unkept_.clear();
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
    std::erase_if(sized_, [this](const auto& item) {
        if (frame_ - item.second.lastUsed <= kKeepFrames) return false;
        if (item.second.kept)
            sizedPixels_ -= static_cast<size_t>(item.first.width) * static_cast<size_t>(item.first.height);
        return true;
    });
}

} // namespace sdl
