#pragma once

// The draw list: everything the UI shows in one frame, in the order to draw it, as plain data that a
// drawing backend consumes without knowing the game.
//
// Order: world-space canvases first, then screen-space ones; within each space by the canvas's sorting
// order, then by the canvases' order in the scene; within a canvas, a node before its children and
// children in sibling order (later siblings above).
//
// Coordinates are screen pixels with the origin at the bottom-left and y upwards (flip y for a renderer
// whose origin is top-left). Every item has
//   quad     the graphic's rectangle on screen (bottom-left, top-left, top-right, bottom-right of the
//            rectangle itself, so a rotated or mirrored rectangle keeps its corners)
//   clip     when `clipped`, the screen rectangle outside which nothing of the item may show
//   color    the graphic's colour with the alpha of the canvas groups above it
// An Image adds its sprite (the key, and the pixels when loaded), its type and fill for reference, and
// the triangles that draw it: `vertexCount` vertices from `firstVertex` in `vertices`, three a triangle,
// each with a screen position and the sprite coordinates to sample (u right, v down, 0 to 1); a plain
// colour image (no sprite key) fills its triangles with `color`.
// A Text adds `runCount` runs from `firstRun` in `runs`: a run of glyphs (drawn with the installed font,
// in its own colour) or an inline sprite (drawn in `quad`, untinted but with the text's alpha). A run's
// quad is its box from the descent below its baseline to the ascent above. A run of glyphs lists each
// glyph with the screen point of its pen on the baseline; they are drawn `pixelSize` screen pixels to the
// em, upright along `right` and `up` (unit screen directions of the text's x and y), moved by `offset`.
// An outline or a shadow is a run of the same glyphs again, in its colour, moved, before the text's own.
// Fully transparent graphics are left out.
//
// The views into texts and keys point into the components and stay valid until the scene changes.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"

namespace scene {
class SceneObject;
}

namespace uikit {

enum class DrawKind : uint8_t { Image, Text };

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 origin; // the pen on the baseline, screen pixels
};

struct TextRun {
    enum class Kind : uint8_t { Glyphs, Sprite };
    Kind kind = Kind::Glyphs;
    std::string_view text;   // Glyphs: the characters
    std::string_view sprite; // Sprite: the sprite key
    Color color;
    Quad quad;
    // Glyphs
    float pixelSize = 0.0f;
    Vec2 right{1.0f, 0.0f};
    Vec2 up{0.0f, 1.0f};
    Vec2 offset;
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
};

struct DrawItem {
    DrawKind kind = DrawKind::Image;
    const scene::SceneObject* node = nullptr;
    bool worldSpace = false;
    int32_t sortingOrder = 0;
    Quad quad;
    bool clipped = false;
    Rect clip;
    Color color;
    // Image
    std::string_view sprite;
    const assets::Sprite* spriteData = nullptr;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    // Text
    uint32_t firstRun = 0;
    uint32_t runCount = 0;
};

struct DrawList {
    std::vector<DrawItem> items;
    std::vector<Vertex> vertices;
    std::vector<TextRun> runs;
    std::vector<PlacedGlyph> glyphs;

    [[nodiscard]] std::span<const Vertex> Vertices(const DrawItem& item) const {
        return std::span<const Vertex>(vertices).subspan(item.firstVertex, item.vertexCount);
    }
    [[nodiscard]] std::span<const TextRun> Runs(const DrawItem& item) const {
        return std::span<const TextRun>(runs).subspan(item.firstRun, item.runCount);
    }
    [[nodiscard]] std::span<const PlacedGlyph> Glyphs(const TextRun& run) const {
        return std::span<const PlacedGlyph>(glyphs).subspan(run.firstGlyph, run.glyphCount);
    }
    void Clear() {
        items.clear();
        vertices.clear();
        runs.clear();
        glyphs.clear();
    }
};

} // namespace uikit
