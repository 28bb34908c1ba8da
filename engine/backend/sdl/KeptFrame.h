#pragma once

// The window's last picture, and what each of its tiles shows (TileDamage): a frame draws into it only where
// what lies on the screen changed. SDL's software renderer keeps it in the window's own surface, whose pixels
// stay between frames. A GPU's window may lose its pixels at each present, so there the picture is kept in a
// texture the size of the renderer's output, and the window is given the whole of it, copied without
// blending. A renderer that can do neither draws every frame into the window whole.

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/Sdl.h"
#include "engine/backend/sdl/TileDamage.h"

namespace sdl {

class KeptFrame {
public:
    /// `window` is the renderer's.
    KeptFrame(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer), software_(IsSoftware(renderer)) {}

    /// Makes the kept picture the renderer's target, made anew (and so drawn whole) where it has none of the
    /// output's size or the window's surface was made anew; false where the renderer keeps none, and draws
    /// into the window.
    bool Target();
    /// Gives the window the kept picture, with the window the target again.
    void Show();
    /// The parts the frame in the target must draw.
    [[nodiscard]] TileDamage& Damage() { return damage_; }
    /// The kept picture's pixels are lost (the renderer's targets were reset): the next frame draws it whole.
    void Forget() { damage_.Forget(); }

    /// The kept picture: RGBA bytes, top row first, `Width()` x `Height()`; empty when there is none.
    [[nodiscard]] std::vector<uint8_t> Read();
    [[nodiscard]] int Width() const { return Kept() ? width_ : 0; }
    [[nodiscard]] int Height() const { return Kept() ? height_ : 0; }

private:
    [[nodiscard]] bool Kept() const { return texture_ || surface_; }
    /// The kept picture in the window's surface, where the renderer draws into it.
    bool TargetSurface();
    /// The kept picture in a texture of the output's size.
    bool TargetTexture();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool software_;
    TexturePtr texture_;
    const SDL_Surface* surface_ = nullptr; // the window's, while the picture is kept in it
    int width_ = 0;
    int height_ = 0;
    bool unavailable_ = false;
    TileDamage damage_;
};

} // namespace sdl
