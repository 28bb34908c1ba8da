#pragma once

// A text element: rich text (RichText.h) laid out in the node's rectangle with the installed font, in
// the graphic's colour. The layout is kept until the text, its style, the rectangle's size or the font
// changes, so drawing and measuring an unchanged text costs nothing.
//
// With best fit the text takes the largest whole size between its least and its greatest at which all of
// it fits the rectangle without a word broken inside (the least when none does). An outline draws the
// glyphs again, in the outline's colour, all round them by its width; a shadow draws them once more behind
// everything, moved by its offset (both in the rectangle's units).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace uikit {

/// An outline or a shadow of a text; none while its colour is fully transparent.
struct TextEffect {
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
    float width = 0.0f; // outline: how far round the glyphs
    Vec2 offset;        // shadow: where it falls
    [[nodiscard]] bool Shown() const { return color.a > 0.0f; }
};

class Text : public scene::ComponentOf<Text, Graphic> {
public:
    Text() = default;
    /// Reads "color", "raycastTarget", "text", "fontSize", "alignment", "wrap", "richText", "lineSpacing",
    /// "overflow" ("Overflow", "Truncate" or "Ellipsis"), "bestFit", "minSize", "maxSize", "outlineColor",
    /// "outlineWidth", "shadowColor" and "shadowOffset" ([x, y]).
    explicit Text(const assets::AuthoredValues& values);
    Text(const Text& other)
        : ComponentOf(other), text_(other.text_), style_(other.style_), bestFit_(other.bestFit_),
          minSize_(other.minSize_), maxSize_(other.maxSize_), outline_(other.outline_), shadow_(other.shadow_) {}

    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] const TextStyle& Style() const { return style_; }
    void SetFontSize(float size);
    void SetOverflow(TextOverflow overflow);
    void SetWrap(bool wrap);
    /// Sizes the text to fit between `minSize` and `maxSize` (off: the font size holds).
    void SetBestFit(bool bestFit, float minSize, float maxSize);
    [[nodiscard]] const TextEffect& Outline() const { return outline_; }
    void SetOutline(Color color, float width);
    [[nodiscard]] const TextEffect& Shadow() const { return shadow_; }
    void SetShadow(Color color, Vec2 offset);

    /// The text laid out in the node's rectangle (a node without a rect transform lays it out unwrapped).
    [[nodiscard]] const TextLayout& Layout() const;
    /// The size the text takes on lines of unlimited width, at its font size: what a layout group that
    /// sizes its children gives it.
    [[nodiscard]] Vec2 PreferredSize() const;

private:
    void Changed() { layoutValid_ = preferredValid_ = false; }
    /// The layout at the best-fitting size in `area`.
    [[nodiscard]] TextLayout BestFit(const TextStyle& style, const Rect& area) const;

    std::string text_;
    TextStyle style_;
    bool bestFit_ = false;
    float minSize_ = 10.0f;
    float maxSize_ = 40.0f;
    TextEffect outline_;
    TextEffect shadow_;
    // The cached layouts and what they were made for.
    mutable TextLayout layout_;
    mutable Rect layoutArea_;
    mutable uint32_t layoutFont_ = 0;
    mutable bool layoutValid_ = false;
    mutable Vec2 preferred_;
    mutable uint32_t preferredFont_ = 0;
    mutable bool preferredValid_ = false;
};

} // namespace uikit
