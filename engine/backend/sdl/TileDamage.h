#pragma once

// Which parts of a kept picture a frame must draw again. The picture is cut into square tiles, and each tile
// has a fingerprint of what lies on it: the items that touch it, in their order, each by its own fingerprint
// and its bounds. A tile whose fingerprint is the last frame's shows the same pixels, so only the others are
// drawn again, merged into a few rectangles (a little more area for fewer passes over the items). Another
// size of picture, another setting (where the screen sits, what lies over it) or a picture lost draws all.

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/Sdl.h"

namespace sdl {

class TileDamage {
public:
    static constexpr int kTile = 32;
    /// Two rectangles become one where that draws at most this many pixels more than the two.
    static constexpr int kMergeSlack = 4 * kTile * kTile;
    /// More rectangles than this are merged whatever the area: each is a pass over the items.
    static constexpr size_t kMostRects = 24;

    /// Starts a frame of a picture `width` x `height` drawn under `setting`.
    void Begin(int width, int height, uint64_t setting);
    /// An item that draws inside `bounds` (in the picture's pixels; empty: nowhere), in drawing order.
    void Add(const SDL_Rect& bounds, uint64_t fingerprint);
    /// The rectangles to draw again, inside the picture (they may overlap: what is drawn twice is the same);
    /// this frame becomes the last.
    const std::vector<SDL_Rect>& End();
    /// The kept picture is lost: the next frame draws it all.
    void Forget() { last_.clear(); }

    /// The share of the picture's pixels the last End gave to draw.
    [[nodiscard]] double DrawnShare() const { return drawnShare_; }

private:
    void Merge();

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    uint64_t setting_ = 0;
    std::vector<uint64_t> tiles_;
    std::vector<uint64_t> last_; // empty: none to compare with
    uint64_t lastSetting_ = 0;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    std::vector<SDL_Rect> rects_;
    std::vector<SDL_Rect> merging_; // scratch of Merge
    std::vector<SDL_Rect> open_;    // scratch of End: the runs of the row above, and of this one
    std::vector<SDL_Rect> next_;
    double drawnShare_ = 0.0;
};

} // namespace sdl
