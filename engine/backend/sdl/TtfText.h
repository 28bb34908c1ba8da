#pragma once

// Text through SDL_ttf, glyph by glyph. It opens the first readable font of those it is given that has
// both the Latin and the CJK glyphs the game's languages need (the content's, then a Debian package's),
// and a Latin font besides for the glyphs that one lacks, or for every glyph where none with both can be
// read. It measures text for the UI's layout (as its font) and rasterises glyphs into an atlas for the
// painter. Without any font, text measures as nothing and is not drawn, which the log says once.
//
// Sizes are whole pixels to the em; each size has its own table of line metrics, advances and placed
// glyphs, so measuring costs a lookup once a character has been seen at a size. Memory is bounded: at most
// kMaxSizes tables (the least recently used goes first) and the atlas's pages, which are cleared when full.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/Sdl.h"
#include "engine/ui/Font.h"

namespace sdl {

class TtfText final : public uikit::Font {
public:
    /// A glyph placed in the atlas, in drawn pixels: where its pixels are, and where their top-left corner
    /// lies from the pen on the baseline (x to the right, y upwards).
    struct Glyph {
        SDL_Texture* texture = nullptr; // null: nothing to draw (a blank, a glyph that does not fit)
        SDL_Rect source{0, 0, 0, 0};
        int left = 0;
        int top = 0;
    };

    static constexpr size_t kMaxSizes = 32;
    /// The Debian fonts with both scripts, and the Latin ones, looked for where the content has none.
    static const std::vector<std::filesystem::path> kSystemFonts;
    static const std::vector<std::filesystem::path> kSystemLatinFonts;

    /// Needs SDL_ttf started; `renderer` makes the atlas's textures.
    explicit TtfText(SDL_Renderer* renderer);

    /// Opens the first readable file of `fonts` and of `latinFonts` (see above), in place of what was open.
    void Open(std::span<const std::filesystem::path> fonts, std::span<const std::filesystem::path> latinFonts);
    [[nodiscard]] bool HasFont() const { return primary_ != nullptr; }
    /// The font that draws every glyph it has, and the one for the rest; empty when none.
    [[nodiscard]] const std::filesystem::path& FontFile() const { return primaryFile_; }
    [[nodiscard]] const std::filesystem::path& FallbackFile() const { return fallbackFile_; }

    [[nodiscard]] LineMetrics Line(float size) const override;
    [[nodiscard]] float Advance(char32_t codePoint, float size) const override;

    /// The glyph of `codePoint` at `pixels` to the em, rasterised on first use.
    [[nodiscard]] Glyph GlyphAt(char32_t codePoint, int pixels);
    /// Called before the atlas is cleared to make room: whatever still refers to its pixels is drawn then.
    void SetBeforeAtlasClear(std::function<void()> flush) { beforeClear_ = std::move(flush); }
    /// Ends a frame (the tables' ages).
    void EndFrame() { ++frame_; }

    [[nodiscard]] size_t SizeCount() const { return faces_.size(); }
    [[nodiscard]] size_t AtlasPages() const { return atlas_.PageCount(); }

private:
    struct Face {
        int pixels = 0;
        LineMetrics line;
        std::vector<float> asciiAdvances; // -1 until measured
        std::unordered_map<char32_t, float> advances;
        std::unordered_map<char32_t, Glyph> glyphs;
        uint64_t lastUsed = 0;
    };

    /// The table of a size, made (and the oldest dropped) on first use.
    Face& FaceAt(int pixels) const;
    /// The font that draws `codePoint`, set to `pixels`.
    TTF_Font* FontFor(char32_t codePoint, int pixels) const;
    [[nodiscard]] float AdvanceAt(Face& face, char32_t codePoint) const;
    Glyph Rasterise(char32_t codePoint, int pixels);

    GlyphAtlas atlas_;
    FontPtr primary_;
    FontPtr fallback_;
    std::filesystem::path primaryFile_;
    std::filesystem::path fallbackFile_;
    mutable int primarySize_ = 0;
    mutable int fallbackSize_ = 0;
    mutable std::vector<Face> faces_;
    mutable Face* lastFace_ = nullptr;
    uint64_t frame_ = 0;
    std::function<void()> beforeClear_;
};

/// Whole pixels to the em for a size (at least 1).
[[nodiscard]] int WholePixels(float size);

} // namespace sdl
