#pragma once

// The screen the game is drawn on, in pixels. It is never empty: the headless backend reports a portrait
// phone screen, a window reports its drawable size.

namespace camera {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class Screen {
public:
    /// Throws std::invalid_argument unless both sides are above 0.
    explicit Screen(ScreenSize size);

    [[nodiscard]] ScreenSize Size() const { return size_; }
    [[nodiscard]] int Width() const { return size_.width; }
    [[nodiscard]] int Height() const { return size_.height; }
    /// Throws std::invalid_argument unless both sides are above 0.
    void SetSize(ScreenSize size);

private:
    ScreenSize size_;
};

} // namespace camera
