/*
 * Finds what to redraw by hashing, per tile, the items that touch it and comparing those hashes
 * with the previous frame's. A frame runs as Begin, then Add for its items in drawing order, then
 * End, which turns the differing tiles into rectangles, has Merge reduce them while they are still
 * in tile units, and scales them to pixels. End also swaps the current hashes into last_, so the
 * next frame must start with Begin again.
 */
#include "engine/backend/sdl/TileDamage.h"

#include <algorithm>

namespace sdl {
namespace {

constexpr uint64_t kPrime = 0x100000001b3ull;
constexpr uint64_t kEmpty = 0xcbf29ce484222325ull;
// Past this many rectangles, merging them pair by pair would cost more than it saves: the rows of tiles are
// taken in bands, a rectangle over each band's damage.
constexpr size_t kMostToMerge = 96;
constexpr int kBandRows = 4;

uint64_t Mix(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdull;
    value ^= value >> 33;
    return value;
}

int Area(const SDL_Rect& r) {
    return r.w * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

// Counts round up, so a partial tile at the right or bottom edge gets its own: a width of 1080
// gives 34 columns, the last one 24 pixels wide. The refill is needed because End's swap leaves
// older hashes in tiles_.
void TileDamage::Begin(int width, int height, uint64_t setting) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    setting_ = setting;
    tiles_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), kEmpty);
}

void TileDamage::Add(const SDL_Rect& bounds, uint64_t fingerprint) {
    const int x0 = std::max(0, bounds.x), y0 = std::max(0, bounds.y);
    const int x1 = std::min(width_, bounds.x + bounds.w), y1 = std::min(height_, bounds.y + bounds.h);
    // An item that is empty or wholly outside the picture touches no tile, so it cannot cause a
    // redraw.
    if (x1 <= x0 || y1 <= y0) return;
    // The bounds are part of what a tile shows: an item that moves changes the tiles it leaves and enters.
    const uint64_t word =
        Mix(fingerprint ^
            Mix(static_cast<uint64_t>(static_cast<uint32_t>(bounds.x)) << 32 ^ static_cast<uint32_t>(bounds.y)) ^
            Mix(static_cast<uint64_t>(static_cast<uint32_t>(bounds.w)) << 32 ^ static_cast<uint32_t>(bounds.h) ^
                0x9e3779b97f4a7c15ull));
    // The right and bottom edges are exclusive, hence the - 1: bounds with x 32 and w 32 touch
    // column 1 only. Multiplying after each xor makes the hash depend on the order of the items.
    for (int row = y0 / kTile; row <= (y1 - 1) / kTile; ++row) {
        uint64_t* tile = &tiles_[static_cast<size_t>(row) * static_cast<size_t>(columns_)];
        for (int column = x0 / kTile; column <= (x1 - 1) / kTile; ++column)
            tile[column] = (tile[column] ^ word) * kPrime;
    }
}

const std::vector<SDL_Rect>& TileDamage::End() {
    rects_.clear();
    // The sizes are compared besides the tile count because widths 1080 and 1088 both give 34
    // columns. After Forget, last_ is empty and the count differs.
    const bool whole =
        last_.size() != tiles_.size() || lastSetting_ != setting_ || lastWidth_ != width_ || lastHeight_ != height_;
    if (whole) {
        if (width_ > 0 && height_ > 0) rects_.push_back({0, 0, width_, height_});
    } else {
        // Runs of changed tiles row by row, each grown downwards while the next row has the same run: rectangles
        // in tiles.
        std::vector<SDL_Rect>& open = open_;
        std::vector<SDL_Rect>& next = next_;
        open.clear();
        for (int row = 0; row < rows_; ++row) {
            next.clear();
            const size_t first = static_cast<size_t>(row) * static_cast<size_t>(columns_);
            for (int column = 0; column < columns_;) {
                if (tiles_[first + static_cast<size_t>(column)] == last_[first + static_cast<size_t>(column)]) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < columns_ &&
                       tiles_[first + static_cast<size_t>(end)] != last_[first + static_cast<size_t>(end)])
                    ++end;
                const auto above = std::find_if(open.begin(), open.end(), [&](const SDL_Rect& r) {
                    return r.x == column && r.w == end - column && r.h > 0;
                });
                if (above != open.end()) {
                    ++above->h;
                    next.push_back(*above);
                    // A height of 0 marks the run as carried on into next, so the loop below emits
                    // only the runs that ended above this row.
                    above->h = 0;
                } else {
                    next.push_back({column, row, end - column, 1});
                }
                column = end;
            }
            for (const SDL_Rect& r : open)
                if (r.h > 0) rects_.push_back(r);
            std::swap(open, next);
        }
        // Runs that reach the bottom row are still open here.
        rects_.insert(rects_.end(), open.begin(), open.end());
        Merge();
        // From tiles to pixels, cut at the picture's edge where the last tile is partial.
        for (SDL_Rect& r : rects_) {
            const int x1 = std::min(width_, (r.x + r.w) * kTile), y1 = std::min(height_, (r.y + r.h) * kTile);
            r = {r.x * kTile, r.y * kTile, x1 - r.x * kTile, y1 - r.y * kTile};
        }
    }
    int drawn = 0;
    for (const SDL_Rect& r : rects_)
        drawn += Area(r);
    drawnShare_ =
        width_ > 0 && height_ > 0 ? static_cast<double>(drawn) / (static_cast<double>(width_) * height_) : 0.0;
    std::swap(last_, tiles_);
    lastSetting_ = setting_;
    lastWidth_ = width_;
    lastHeight_ = height_;
    return rects_;
}

void TileDamage::Merge() {
    if (rects_.size() > kMostToMerge) {
        std::vector<SDL_Rect>& bands = merging_;
        bands.clear();
        for (const SDL_Rect& r : rects_) {
            // Bands go by the top row, so rows 4 to 7 share band 1. A union of two members keeps
            // its top in that band, and later ones still find it.
            const int band = r.y / kBandRows;
            const auto found =
                std::find_if(bands.begin(), bands.end(), [&](const SDL_Rect& b) { return b.y / kBandRows == band; });
            if (found == bands.end()) {
                bands.push_back(r);
            } else {
                *found = Union(*found, r);
            }
        }
        std::swap(rects_, bands);
    }
    // The slack in tiles, as Merge works in them: 4096 / 1024 = 4.
    const int slack = kMergeSlack / (kTile * kTile);
    while (rects_.size() > 1) {
        size_t bestA = 0, bestB = 0;
        int bestWaste = 0;
        bool found = false;
        for (size_t a = 0; a < rects_.size(); ++a) {
            for (size_t b = a + 1; b < rects_.size(); ++b) {
                // Tiles at (0,0) and (2,0) waste 3 - 2 = 1 and merge; (0,0) and (3,3) waste 16 - 2
                // = 14 and stay apart unless there are too many rectangles. Overlapping ones can
                // give a negative waste.
                const int waste = Area(Union(rects_[a], rects_[b])) - Area(rects_[a]) - Area(rects_[b]);
                if (!found || waste < bestWaste) {
                    bestA = a;
                    bestB = b;
                    bestWaste = waste;
                    found = true;
                }
            }
        }
        if (bestWaste > slack && rects_.size() <= kMostRects) break;
        const SDL_Rect merged = Union(rects_[bestA], rects_[bestB]);
        merging_.assign(1, merged);
        // The merged rectangle replaces its pair and any others it covers, so each pass leaves
        // fewer and the loop ends.
        for (size_t i = 0; i < rects_.size(); ++i)
            if (i != bestA && i != bestB && !Contains(merged, rects_[i])) merging_.push_back(rects_[i]);
        std::swap(rects_, merging_);
    }
}

} // namespace sdl
