#pragma once

// The textures that rasterised glyphs are kept in: a few pages of white pixels with alpha, packed shelf by
// shelf. Each glyph is stored with a clear border, so that drawing it scaled never samples a neighbour.
// Memory is bounded by the number of pages: once they are full, the caller clears the atlas and starts
// filling it again.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backend/sdl/Sdl.h"

namespace sdl {

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

    struct Slot {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{0, 0, 0, 0}; // the glyph's own pixels, inside its border
    };

    explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Copies `width` x `height` ARGB8888 pixels (rows `pitch` bytes apart) into the atlas; none when there
    /// is no room left (or SDL cannot make a page, which is logged once).
    [[nodiscard]] std::optional<Slot> Place(const void* pixels, int pitch, int width, int height);
    /// Forgets every glyph; the pages stay for the ones that come.
    void Clear();
    [[nodiscard]] size_t PageCount() const { return pages_.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Page {
        TexturePtr texture;
        std::vector<Shelf> shelves;
        int top = 0; // where the next shelf opens
    };

    /// A block of `width` x `height` on `page`, or none.
    [[nodiscard]] std::optional<SDL_Point> Reserve(Page& page, int width, int height);
    bool AddPage();

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::vector<uint32_t> block_; // scratch: a glyph with its clear border
    bool pageFailureLogged_ = false;
};

} // namespace sdl
