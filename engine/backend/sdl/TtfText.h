#pragma once

// Text through SDL_ttf with a font that has both the Latin and the CJK glyphs the game's languages need
// (a Debian font package; the first one found of a short list). It measures text at any size for the UI's
// text layout (as its font) and makes white textures of text that the painter tints; textures unused for a
// few seconds are freed. Without any of the fonts installed, text measures as nothing and is not drawn,
// which the log says once.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl/Sdl.h"
#include "engine/ui/Font.h"

namespace sdl {

class TtfText final : public uikit::Font {
public:
    struct Texture {
        SDL_Texture* texture = nullptr; // null: nothing to draw
        int width = 0;
        int height = 0;
    };

    /// The fonts looked for, in order.
    static const std::filesystem::path kFontFiles[3];

    /// Needs SDL_ttf started; `renderer` makes the textures.
    explicit TtfText(SDL_Renderer* renderer);

    [[nodiscard]] bool HasFont() const { return font_ != nullptr; }
    [[nodiscard]] const std::filesystem::path& FontFile() const { return fontFile_; }

    [[nodiscard]] LineMetrics Line(float size) const override;
    /// The advance of a UTF-8 text on one line at `size` pixels.
    [[nodiscard]] float Width(std::string_view utf8, float size) const override;

    /// The text on one line at `pixelSize`, from the font's ascent to its descent.
    [[nodiscard]] Texture Glyphs(std::string_view utf8, int pixelSize);
    /// The text broken into lines of at most `wrapWidth` pixels (and at its line breaks), centred.
    [[nodiscard]] Texture Wrapped(std::string_view utf8, int pixelSize, int wrapWidth);

    /// Ends a frame: textures unused for a few seconds go.
    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };

    /// Sets the font to the whole-pixel size nearest `size` (at least 1) and returns it.
    int SizeFont(float size) const;
    Texture Make(std::string key, int pixelSize, int wrapWidth, std::string_view utf8);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    FontPtr font_;
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
};

} // namespace sdl
