#include "engine/backend/sdl/KeptFrame.h"

#include <string>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

// The format SDL blends into where it draws the window: the window surface's on the software renderer; a GPU
// blends the same in any.
Uint32 WindowFormat(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        if (const SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
    return SDL_PIXELFORMAT_ARGB8888;
}

} // namespace

bool KeptFrame::Target() {
    if (unavailable_) return false;
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    if (!texture_ || width != width_ || height != height_) {
        texture_.reset(
            SDL_CreateTexture(renderer_, WindowFormat(window_, renderer_), SDL_TEXTUREACCESS_TARGET, width, height));
        width_ = width;
        height_ = height;
        damage_.Forget();
        if (!texture_) {
            platform::Log(platform::LogLevel::Info,
                          "the window's picture is drawn whole every frame: no texture to keep it in (" + LastError() +
                              ")");
            unavailable_ = true;
            return false;
        }
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
        platform::Log(platform::LogLevel::Info,
                      "the window's picture is drawn whole every frame: SDL cannot draw into a texture (" +
                          LastError() + ")");
        texture_.reset();
        unavailable_ = true;
        return false;
    }
    return true;
}

void KeptFrame::Show() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

std::vector<uint8_t> KeptFrame::Read() {
    if (!texture_) return {};
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    const bool read = SDL_SetRenderTarget(renderer_, texture_.get()) == 0 &&
                      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) == 0;
    SDL_SetRenderTarget(renderer_, before);
    if (!read) pixels.clear();
    return pixels;
}

} // namespace sdl
