#pragma once

// A text element: rich text (RichText.h) laid out in the node's rectangle with the installed font, in
// the graphic's colour. The layout is kept until the text, its style, the rectangle's size or the font
// changes, so drawing and measuring an unchanged text costs nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace uikit {

class Text : public scene::ComponentOf<Text, Graphic> {
public:
    Text() = default;
    /// Reads "color", "raycastTarget", "text", "fontSize", "alignment", "wrap", "richText" and
    /// "lineSpacing".
    explicit Text(const assets::AuthoredValues& values);
    Text(const Text& other) : ComponentOf(other), text_(other.text_), style_(other.style_) {}

    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] const TextStyle& Style() const { return style_; }
    void SetFontSize(float size);

    /// The text laid out in the node's rectangle (a node without a rect transform lays it out unwrapped).
    [[nodiscard]] const TextLayout& Layout() const;
    /// The size the text takes on lines of unlimited width.
    [[nodiscard]] Vec2 PreferredSize() const;

private:
    void Changed() { layoutValid_ = preferredValid_ = false; }

    std::string text_;
    TextStyle style_;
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
