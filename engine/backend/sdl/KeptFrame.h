#pragma once

// The window's last picture, kept in a texture the size of the renderer's output, and what each of its tiles
// shows (TileDamage): a frame draws into it only where what lies on the screen changed, and the window is given
// the whole picture, copied without blending. The texture has the window's pixels' format, so that SDL's
// software renderer blends into it as it would into the window. A renderer that cannot draw into a texture
// draws every frame into the window whole.

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/Sdl.h"
#include "engine/backend/sdl/TileDamage.h"

namespace sdl {

class KeptFrame {
public:
    /// `window` is the renderer's.
    KeptFrame(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    /// Makes the kept picture the renderer's target, made anew (and so drawn whole) where it has none of the
    /// output's size; false where the renderer keeps none, and draws into the window.
    bool Target();
    /// Copies the kept picture into the window and makes the window the target again.
    void Show();
    /// The parts the frame in the target must draw.
    [[nodiscard]] TileDamage& Damage() { return damage_; }
    /// The kept picture's pixels are lost (the renderer's targets were reset): the next frame draws it whole.
    void Forget() { damage_.Forget(); }

    /// The kept picture: RGBA bytes, top row first, `Width()` x `Height()`; empty when there is none.
    [[nodiscard]] std::vector<uint8_t> Read();
    [[nodiscard]] int Width() const { return texture_ ? width_ : 0; }
    [[nodiscard]] int Height() const { return texture_ ? height_ : 0; }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    TexturePtr texture_;
    int width_ = 0;
    int height_ = 0;
    bool unavailable_ = false;
    TileDamage damage_;
};

} // namespace sdl
