/*
 * Packs glyph bitmaps into a few fixed-size textures. Place pads a bitmap with a clear border,
 * asks Reserve for a spot on the pages in turn, has AddPage make a page when none has room, and
 * uploads the padded block. Space is not given back glyph by glyph: Clear empties the shelves of
 * all pages at once, and from then on later glyphs may overwrite the pixels that earlier slots
 * point at.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <cstring>

#include "engine/platform/Log.h"

namespace sdl {
namespace {

constexpr int kBorder = 1;

} // namespace

std::optional<SDL_Point> GlyphAtlas::Reserve(Page& page, int width, int height) {
    // The lowest shelf it fits on; a shelf much taller than the glyph only once no new shelf fits, so
    // that tall shelves are not filled with short glyphs while there is room.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height < height || shelf.x + width > kPageSize) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    const bool roomy = page.top + height <= kPageSize && width <= kPageSize;
    // A block 20 high accepts a shelf of up to 30. If the best is 31 high, a new shelf opens while
    // the page has 20 rows left; after that the tall one is used.
    if (best && best->height > height + height / 2 && roomy) best = nullptr;
    if (!best) {
        if (!roomy) return std::nullopt;
        best = &page.shelves.emplace_back(Shelf{page.top, height, 0});
        page.top += height;
    }
    const SDL_Point at{best->x, best->y};
    best->x += width;
    return at;
}

bool GlyphAtlas::AddPage() {
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!texture) {
        if (!pageFailureLogged_)
            platform::Log(platform::LogLevel::Warning, "no room for the glyphs of texts: " + LastError());
        pageFailureLogged_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    pages_.push_back({std::move(texture), {}, 0});
    return true;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Place(const void* pixels, int pitch, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const int blockWidth = width + 2 * kBorder;
    const int blockHeight = height + 2 * kBorder;
    std::optional<SDL_Point> at;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        if ((at = Reserve(candidate, blockWidth, blockHeight))) {
            page = &candidate;
            break;
        }
    }
    if (!at) {
        if (pages_.size() >= static_cast<size_t>(kMaxPages) || !AddPage()) return std::nullopt;
        page = &pages_.back();
        at = Reserve(*page, blockWidth, blockHeight);
        if (!at) return std::nullopt;
    }
    // Zeroing the whole block keeps the border transparent and removes what the last glyph left in
    // the scratch buffer.
    block_.assign(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight), 0u);
    for (int row = 0; row < height; ++row)
        std::memcpy(&block_[static_cast<size_t>(row + kBorder) * static_cast<size_t>(blockWidth) + kBorder],
                    static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(row) * pitch,
                    static_cast<size_t>(width) * 4);
    const SDL_Rect block{at->x, at->y, blockWidth, blockHeight};
    if (SDL_UpdateTexture(page->texture.get(), &block, block_.data(), blockWidth * 4) != 0) return std::nullopt;
    // The slot leaves the border out: a 10 x 12 glyph in a block at (0, 0) takes 12 x 14 pixels
    // and gets the rect {1, 1, 10, 12}.
    return Slot{page->texture.get(), {at->x + kBorder, at->y + kBorder, width, height}};
}

void GlyphAtlas::Clear() {
    for (Page& page : pages_) {
        page.shelves.clear();
        // The old pixels stay in the texture; they cannot show around a new glyph, because Place
        // uploads its border along with it.
        page.top = 0;
    }
}

} // namespace sdl
