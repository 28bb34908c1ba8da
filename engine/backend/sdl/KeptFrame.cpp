/*
 * Readies the picture that a frame is drawn into and hands it to the window afterwards. A frame
 * calls Target first, draws the parts that Damage gives, then calls Show. Whenever the surface or
 * texture is replaced, its new size is stored and the damage forgotten, so that no tile counts as
 * already drawn. A failure to get either one sets a flag that stays set, so the reason is logged
 * once and later calls return false at once.
 */
#include "engine/backend/sdl/KeptFrame.h"

#include <string>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

void KeepsNone(const std::string& why) {
    platform::Log(platform::LogLevel::Info, "the window's picture is drawn whole every frame: " + why);
}

} // namespace

bool KeptFrame::Target() {
    if (unavailable_) return false;
    return software_ ? TargetSurface() : TargetTexture();
}

bool KeptFrame::TargetSurface() {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        KeepsNone("the window has no surface (" + LastError() + ")");
        unavailable_ = true;
        return false;
    }
    // Resizing the window makes its surface anew.
    if (surface != surface_ || surface->w != width_ || surface->h != height_) {
        // The size is compared as well as the pointer, since a new surface can get the old one's
        // address.
        surface_ = surface;
        width_ = surface->w;
        height_ = surface->h;
        damage_.Forget();
    }
    return true;
}

bool KeptFrame::TargetTexture() {
    int width = 0, height = 0;
    // An output without a size does not set unavailable_: the next frame tries again.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    if (!texture_ || width != width_ || height != height_) {
        texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        width_ = width;
        height_ = height;
        damage_.Forget();
        if (!texture_) {
            KeepsNone("no texture to keep it in (" + LastError() + ")");
            unavailable_ = true;
            return false;
        }
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
        KeepsNone("SDL cannot draw into a texture (" + LastError() + ")");
        texture_.reset();
        unavailable_ = true;
        return false;
    }
    return true;
}

void KeptFrame::Show() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The software renderer drew into the window's surface itself.
    if (texture_) SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

std::vector<uint8_t> KeptFrame::Read() {
    if (!Kept()) return {};
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // With the software renderer texture_ is null, which SDL takes as the window, so the same call
    // reads its surface.
    const bool read = SDL_SetRenderTarget(renderer_, texture_.get()) == 0 &&
                      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) == 0;
    SDL_SetRenderTarget(renderer_, before);
    // A failed read looks the same to the caller as no picture.
    if (!read) pixels.clear();
    return pixels;
}

} // namespace sdl
