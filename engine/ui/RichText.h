#pragma once

// Rich text: parsing the tags a text may carry and laying the text out in a rectangle.
//   <sprite name=KEY> or <sprite name="KEY">   an inline picture of the sprite KEY, a square as high as
//                                              the font size, drawn untinted
//   <color=#RRGGBB> ... </color>               (also #RRGGBBAA, quoted or not) a colour, nested as a
//                                              stack; a "</color>" with no colour open is text
// Anything else between angle brackets is plain text. Lines break at blanks, around East Asian wide
// characters and inline pictures, at "\n", and inside a word only when the word alone is wider than the
// line; the blanks at a break are dropped.
//
// What does not fit the rectangle: with Overflow it shows beyond it; with Truncate the lines below the
// rectangle are dropped (the first line always stays) and a line wider than the rectangle is cut at its
// right edge; with Ellipsis the same, and the last line that shows of a text that was cut ends in "…".
// The layout places every glyph's pen, so that what is drawn is what was measured.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Geometry.h"

namespace uikit {

/// Where the block of lines sits in its rectangle.
enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
inline constexpr std::array<std::string_view, 9> kTextAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};

enum class TextOverflow : uint8_t { Overflow, Truncate, Ellipsis };
inline constexpr std::array<std::string_view, 3> kTextOverflowNames = {"Overflow", "Truncate", "Ellipsis"};

struct TextStyle {
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;     // break lines at the rectangle's width
    bool richText = true; // read tags; otherwise every character is text
    float lineSpacing = 1.0f;
    TextOverflow overflow = TextOverflow::Overflow;
};

/// A glyph of a laid-out line: its character and where its pen stands on the run's baseline.
struct TextLayoutGlyph {
    char32_t code = 0;
    float x = 0.0f;
};

/// One piece of a laid-out line, in the rectangle's local space.
struct TextLayoutRun {
    enum class Kind : uint8_t { Glyphs, Sprite };
    Kind kind = Kind::Glyphs;
    std::string text;    // the characters (Glyphs) or the sprite key (Sprite)
    bool tinted = false; // Glyphs inside a colour tag: drawn in `tint` instead of the text's colour
    Color tint;
    int line = 0;
    float x = 0.0f;        // left edge
    float baseline = 0.0f; // the line's baseline
    float width = 0.0f;
    /// Glyphs: `glyphCount` entries from `firstGlyph` of the layout's glyphs (blanks have none).
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
};

struct TextLayout {
    std::vector<TextLayoutRun> runs;
    std::vector<TextLayoutGlyph> glyphs;
    int lineCount = 0;
    /// The width of the widest line and the height of the lines, as shown.
    Vec2 size;
    /// The size the text is set in.
    float fontSize = 0.0f;
    /// The font's line at the text's size, for the boxes of the runs.
    Font::LineMetrics metrics;
    /// The whole text does not fit the rectangle as it is set: wider or higher than it, or a word broken
    /// inside (in every overflow mode; what shows of it depends on the mode).
    bool overflows = false;
};

/// Lays `text` out in `area` (a rectangle in local space) with `font`.
[[nodiscard]] TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area, const Font& font);

} // namespace uikit
