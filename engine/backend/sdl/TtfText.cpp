/*
 * Turns characters into advances, line metrics and atlas glyphs, with one table per whole pixel
 * size. Line and Advance measure at the rounded size and scale the result back to the size asked
 * for, while GlyphAt draws at whole pixels. All three reach their table through FaceAt and their
 * font through FontFor, which resizes the two open fonts in place. Because tables and font sizes
 * are caches, the const measuring methods change them too, so they must not run on two threads at
 * once. When the atlas fills up, the glyphs of every table are dropped with it but the
 * measurements stay.
 */
#include "engine/backend/sdl/TtfText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

// The size the fonts are opened at; Open records it as their current size, which FontFor relies on
// to know when to resize.
constexpr int kOpenSize = 32;
constexpr int kMaxPixels = 4096;

// Returns the first file that opens, so the order of the list is the order of preference. A
// missing file is passed over silently, one that exists but cannot be read is logged, and `opened`
// ends up empty when none will do.
FontPtr OpenFirst(std::span<const std::filesystem::path> files, std::filesystem::path& opened) {
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        FontPtr font(TTF_OpenFont(file.c_str(), kOpenSize));
        if (!font) {
            platform::Log(platform::LogLevel::Warning, "the font " + file.string() + " cannot be read: " + LastError());
            continue;
        }
        // Glyphs are placed one by one where they were measured, without kerning.
        TTF_SetFontKerning(font.get(), 0);
        opened = file;
        return font;
    }
    opened.clear();
    return nullptr;
}

} // namespace

const std::vector<std::filesystem::path> TtfText::kSystemFonts = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};
const std::vector<std::filesystem::path> TtfText::kSystemLatinFonts = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Clamps before rounding, so the result lies between 1 and kMaxPixels: 0.4 gives 1, 15.5 gives 16
// and 10000 gives 4096.
int WholePixels(float size) {
    return std::max(1, static_cast<int>(std::lround(std::clamp(size, 1.0f, static_cast<float>(kMaxPixels)))));
}

TtfText::TtfText(SDL_Renderer* renderer) : atlas_(renderer) {}

void TtfText::Open(std::span<const std::filesystem::path> fonts, std::span<const std::filesystem::path> latinFonts) {
    // The tables hold measurements and glyphs of the fonts being replaced, and lastFace_ points
    // into them, so all go before the new fonts open.
    faces_.clear();
    lastFace_ = nullptr;
    atlas_.Clear();
    primary_ = OpenFirst(fonts, primaryFile_);
    fallback_ = OpenFirst(latinFonts, fallbackFile_);
    primarySize_ = fallbackSize_ = kOpenSize;
    if (!primary_ && fallback_) {
        platform::Log(platform::LogLevel::Warning,
                      "no font with Chinese letters can be read (fonts-wqy-microhei): texts are drawn with " +
                          fallbackFile_.string() + ", which has the Latin ones only");
        // Moving it leaves fallback_ null, so FontFor asks the one font for everything. Both fonts
        // are still at kOpenSize here, so their recorded sizes need no exchange.
        primary_ = std::move(fallback_);
        primaryFile_ = std::exchange(fallbackFile_, {});
    }
    if (!primary_)
        platform::Log(platform::LogLevel::Warning,
                      "no font can be read (fonts-wqy-microhei, fonts-dejavu-core): texts are not drawn");
}

// The reference, like lastFace_, points into a vector: asking for a size that has no table yet may
// move or erase entries, so don't hold it across such a call.
TtfText::Face& TtfText::FaceAt(int pixels) const {
    if (lastFace_ && lastFace_->pixels == pixels) {
        lastFace_->lastUsed = frame_;
        return *lastFace_;
    }
    auto found = std::find_if(faces_.begin(), faces_.end(), [pixels](const Face& f) { return f.pixels == pixels; });
    if (found == faces_.end()) {
        // At kMaxSizes tables the one with the oldest frame goes; among equals it is the first in
        // the vector.
        if (faces_.size() >= kMaxSizes) {
            // The glyphs of the dropped size stay in the atlas until it is next cleared.
            faces_.erase(std::min_element(faces_.begin(), faces_.end(),
                                          [](const Face& a, const Face& b) { return a.lastUsed < b.lastUsed; }));
        }
        Face& face = faces_.emplace_back();
        face.pixels = pixels;
        face.asciiAdvances.assign(128, -1.0f);
        // FontFor has to come first, since it sets the size these metrics are read at. SDL_ttf
        // gives the descent as a negative number, and the table keeps it positive.
        if (TTF_Font* font = FontFor(U'A', pixels)) {
            face.line = {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
                         static_cast<float>(TTF_FontLineSkip(font))};
        }
        found = faces_.end() - 1;
    }
    found->lastUsed = frame_;
    lastFace_ = &*found;
    return *found;
}

TTF_Font* TtfText::FontFor(char32_t codePoint, int pixels) const {
    if (!primary_) return nullptr;
    TTF_Font* font = primary_.get();
    int* size = &primarySize_;
    // The fallback is taken just when it has the glyph and the primary lacks it; a character
    // neither has stays with the primary.
    if (fallback_ && !TTF_GlyphIsProvided32(font, codePoint) && TTF_GlyphIsProvided32(fallback_.get(), codePoint)) {
        font = fallback_.get();
        size = &fallbackSize_;
    }
    // Only a character met for the first time at a size gets here, so sizes change rarely.
    if (*size != pixels) {
        TTF_SetFontSize(font, pixels);
        *size = pixels;
    }
    return font;
}

float TtfText::AdvanceAt(Face& face, char32_t codePoint) const {
    float* slot = nullptr;
    if (codePoint < 128) {
        slot = &face.asciiAdvances[codePoint];
    } else {
        slot = &face.advances.try_emplace(codePoint, -1.0f).first->second;
    }
    // A failed measurement is stored as 0, as is a negative advance, so neither is mistaken for
    // the -1 of an unmeasured slot and measured again.
    if (*slot < 0.0f) {
        int advance = 0;
        TTF_Font* font = FontFor(codePoint, face.pixels);
        if (!font || TTF_GlyphMetrics32(font, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
            advance = 0;
        *slot = static_cast<float>(std::max(0, advance));
    }
    return *slot;
}

uikit::Font::LineMetrics TtfText::Line(float size) const {
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!primary_ || !(size > 0.0f)) return {};
    const int pixels = WholePixels(size);
    const LineMetrics& line = FaceAt(pixels).line;
    const float scale = size / static_cast<float>(pixels);
    return {line.ascent * scale, line.descent * scale, line.lineHeight * scale};
}

float TtfText::Advance(char32_t codePoint, float size) const {
    if (!primary_ || !(size > 0.0f)) return 0.0f;
    const int pixels = WholePixels(size);
    // Scaling back keeps layout smooth between whole sizes: at 15.4 the table is that of 15, and
    // an advance of 9 there becomes 9.24.
    return AdvanceAt(FaceAt(pixels), codePoint) * size / static_cast<float>(pixels);
}

TtfText::Glyph TtfText::GlyphAt(char32_t codePoint, int pixels) {
    if (!primary_) return {};
    Face& face = FaceAt(std::clamp(pixels, 1, kMaxPixels));
    if (const auto found = face.glyphs.find(codePoint); found != face.glyphs.end()) return found->second;
    // Rasterising may clear the atlas, and with it every table's glyphs, but it drops no table.
    const Glyph glyph = Rasterise(codePoint, face.pixels);
    // Stored after rasterising, because a clear on the way would have wiped it. Empty glyphs are
    // stored too, so a space is looked into once.
    face.glyphs.emplace(codePoint, glyph);
    return glyph;
}

TtfText::Glyph TtfText::Rasterise(char32_t codePoint, int pixels) {
    TTF_Font* font = FontFor(codePoint, pixels);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!font || TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return {};
    // A glyph without ink, such as a space, takes no room in the atlas.
    if (maxX <= minX || maxY <= minY) return {};
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr surface(TTF_RenderGlyph32_Blended(font, codePoint, white));
    // The offsets below count 4 bytes to a pixel, which this format guarantees.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return {};
    // The surface starts at the pen (or at the glyph's left where it reaches back past the pen) and at
    // the font's ascent above the baseline; only the glyph's ink, with a pixel of its antialiasing round it,
    // goes into the atlas.
    const int originX = std::min(0, minX);
    const int baseline = TTF_FontAscent(font);
    // With minX -2, maxX 7, minY -3, maxY 10 and an ascent of 20, originX is -2, columns 0 to 10
    // and rows 9 to 24 are cut out (ends excluded, if the surface reaches that far), and the glyph
    // gets left -2 and top 11.
    const int x0 = std::clamp(minX - originX - 1, 0, surface->w);
    const int x1 = std::clamp(maxX - originX + 1, 0, surface->w);
    const int y0 = std::clamp(baseline - maxY - 1, 0, surface->h);
    const int y1 = std::clamp(baseline - minY + 1, 0, surface->h);
    if (x1 <= x0 || y1 <= y0) return {};
    const auto* pixelsAt =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y0) * surface->pitch + x0 * 4;
    std::optional<GlyphAtlas::Slot> slot = atlas_.Place(pixelsAt, surface->pitch, x1 - x0, y1 - y0);
    // The order matters: the callback runs while the old pixels are still there, then the atlas is
    // emptied, then the tables forget slots that no longer hold their glyphs. If the emptied atlas
    // has no place either, the glyph comes back empty.
    if (!slot) {
        if (beforeClear_) beforeClear_();
        atlas_.Clear();
        for (Face& face : faces_)
            face.glyphs.clear();
        slot = atlas_.Place(pixelsAt, surface->pitch, x1 - x0, y1 - y0);
        if (!slot) return {};
    }
    return {slot->texture, slot->rect, originX + x0, baseline - y0};
}

} // namespace sdl
