/*
 * Opens the window and its renderer, and converts between window points and screen points. A
 * conversion goes through drawable pixels: PixelsPerPoint accounts for high-DPI displays and
 * CurrentViewport for the bars and the scale. Both ask SDL anew on each call, so a resize or a
 * SetScreen takes effect at once with nothing to update.
 */
#include "engine/backend/sdl/Window.h"

#include <algorithm>
#include <stdexcept>

namespace sdl {
namespace {

// Most desktops are landscape: the portrait window takes this much of the usable height.
constexpr float kDisplayShare = 0.85f;

// The tighter side sets the scale, capped at 1 so the window never exceeds the screen's own size.
// Without usable bounds, half the screen stands in for the display: 1080x1920 gives a scale of
// 0.425, about 459x816.
SDL_Point FittedSize(camera::ScreenSize screen) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        usable = {0, 0, screen.width / 2, screen.height / 2};
    const float scale =
        std::min(1.0f, std::min(static_cast<float>(usable.h) * kDisplayShare / static_cast<float>(screen.height),
                                static_cast<float>(usable.w) * kDisplayShare / static_cast<float>(screen.width)));
    return {std::max(1, static_cast<int>(static_cast<float>(screen.width) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(screen.height) * scale))};
}

} // namespace

Window::Window(const WindowSettings& settings) : screen_(settings.screen), hidden_(settings.hidden) {
    SDL_Point size{settings.width, settings.height};
    // One side missing is enough to replace both, which keeps the screen's proportions.
    if (size.x <= 0 || size.y <= 0) size = FittedSize(settings.screen);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags));
    if (!window_) throw std::runtime_error("cannot open the window: " + LastError());
    SDL_SetWindowMinimumSize(window_.get(), 90, 160);

    if (!settings.hidden)
        renderer_.reset(SDL_CreateRenderer(
            window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // Reached with no renderer by a hidden window, and by a visible one whose accelerated renderer
    // could not be made.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw std::runtime_error("cannot draw in the window: " + LastError());
    // Applies to SDL's filled shapes and lines; textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SDL_FPoint Window::PixelsPerPoint() const {
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_.get(), &points, &pointsHigh);
    SDL_GetRendererOutputSize(renderer_.get(), &pixels, &pixelsHigh);
    if (points <= 0 || pointsHigh <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pixels) / static_cast<float>(points),
            static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh)};
}

Viewport Window::CurrentViewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // At least 1 pixel a side keeps the scale above 0, since ScreenOf divides by it.
    return FitScreen(screen_, std::max(1, width), std::max(1, height));
}

// With 2 pixels to a point and a 1200x1920 output for a 1080x1920 screen, the bars are 60 wide, so
// window point (30, 960) becomes (60, 1920) and then screen point (0, 0). A point on a bar falls
// outside the screen's range and is not clamped.
input::ScreenPoint Window::ScreenOfWindowPoint(float x, float y) const {
    const SDL_FPoint ratio = PixelsPerPoint();
    return CurrentViewport().ScreenOf(x * ratio.x, y * ratio.y);
}

SDL_FPoint Window::WindowPointOf(input::ScreenPoint point) const {
    const SDL_FPoint ratio = PixelsPerPoint();
    const Viewport viewport = CurrentViewport();
    return {viewport.OutputX(point.x) / ratio.x, viewport.OutputY(point.y) / ratio.y};
}

} // namespace sdl
