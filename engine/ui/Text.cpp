/*
 * Lays out a text on demand and keeps the result until something it depends on changes. Setters
 * that affect measurement clear both cached results through Changed, and Layout and PreferredSize
 * rebuild their own at the next read, or when the font generation has moved on. The caches are
 * mutable and filled from const methods, so even reading a text can write to it.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/assets/ContentError.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/RectTransform.h"

namespace uikit {
namespace {

float PositiveSize(const assets::AuthoredValues& values, std::string_view name, float fallback) {
    const float size = values.Float(name, fallback);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with zero and negatives; infinity needs its own test.
    if (!(size > 0.0f) || !std::isfinite(size))
        throw assets::ContentError("the value '" + std::string(name) + "' is not above 0");
    return size;
}

} // namespace

Text::Text(const assets::AuthoredValues& values) {
    // The list also holds "color" and "raycastTarget", which are not read in this constructor,
    // because a name left out would be rejected.
    RejectUnknownValues(values, {"color", "raycastTarget", "text", "fontSize", "alignment", "wrap", "richText",
                                 "lineSpacing", "overflow", "bestFit", "minSize", "maxSize", "outlineColor",
                                 "outlineWidth", "shadowColor", "shadowOffset"});
    ReadGraphicValues(values);
    text_ = values.String("text", "");
    style_.fontSize = PositiveSize(values, "fontSize", style_.fontSize);
    style_.alignment = ReadChoice(values, "alignment", kTextAnchorNames, style_.alignment);
    style_.wrap = values.Bool("wrap", style_.wrap);
    style_.richText = values.Bool("richText", style_.richText);
    style_.lineSpacing = values.Float("lineSpacing", style_.lineSpacing);
    style_.overflow = ReadChoice(values, "overflow", kTextOverflowNames, style_.overflow);
    bestFit_ = values.Bool("bestFit", false);
    minSize_ = PositiveSize(values, "minSize", minSize_);
    maxSize_ = PositiveSize(values, "maxSize", maxSize_);
    // Checked after the defaults are filled in, so a "minSize" of 50 alone fails against the
    // default greatest size of 40.
    if (minSize_ > maxSize_) throw assets::ContentError("the value 'minSize' is above 'maxSize'");
    outline_.color = ReadColor(values, "outlineColor", outline_.color);
    outline_.width = values.Float("outlineWidth", 1.0f);
    shadow_.color = ReadColor(values, "shadowColor", shadow_.color);
    shadow_.offset = ReadVec2(values, "shadowOffset", {1.0f, -1.0f});
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    style_.fontSize = size;
    Changed();
}

void Text::SetOverflow(TextOverflow overflow) {
    style_.overflow = overflow;
    Changed();
}

void Text::SetWrap(bool wrap) {
    style_.wrap = wrap;
    Changed();
}

void Text::SetBestFit(bool bestFit, float minSize, float maxSize) {
    bestFit_ = bestFit;
    minSize_ = minSize;
    // A greatest size below the least is raised to it here, where the constructor throws instead.
    maxSize_ = std::max(minSize, maxSize);
    Changed();
}

void Text::SetOutline(Color color, float width) {
    // No call to Changed: outline and shadow are applied when the text is drawn and have no part
    // in the layout.
    outline_.color = color;
    outline_.width = width;
}

void Text::SetShadow(Color color, Vec2 offset) {
    shadow_.color = color;
    shadow_.offset = offset;
}

TextLayout Text::BestFit(const TextStyle& style, const Rect& area) const {
    // Fitting shrinks as the size grows, so the largest size that fits is found by halving.
    TextStyle trial = style;
    const auto at = [&](int size) {
        trial.fontSize = static_cast<float>(size);
        return LayOutText(text_, trial, area, ActiveFont());
    };
    // Only whole sizes are tried. The outer max keeps the range from turning inside out when no
    // whole number lies between the two limits.
    int low = std::max(1, static_cast<int>(std::ceil(minSize_)));
    int high = std::max(low, static_cast<int>(std::floor(maxSize_)));
    TextLayout best = at(high);
    if (!best.overflows) return best;
    best = at(low);
    if (best.overflows) return best;
    // From here `low` fits, `high` overflows and `best` is the layout at `low`. With 10 to 40 and
    // 27 the largest fit, the sizes tried are 40, 10, 25, 32, 28, 26 and 27.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        TextLayout layout = at(middle);
        if (layout.overflows) {
            high = middle;
        } else {
            low = middle;
            best = std::move(layout);
        }
    }
    return best;
}

const TextLayout& Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect ? rect->GetRect() : Rect{};
    if (!layoutValid_ || layoutFont_ != FontGeneration() || !(layoutArea_ == area)) {
        TextStyle style = style_;
        // Without a rect transform the area is empty, so wrapping and best fit are both left out.
        style.wrap = style.wrap && rect;
        layout_ = bestFit_ && rect ? BestFit(style, area) : LayOutText(text_, style, area, ActiveFont());
        layoutArea_ = area;
        layoutFont_ = FontGeneration();
        layoutValid_ = true;
    }
    return layout_;
}

Vec2 Text::PreferredSize() const {
    if (!preferredValid_ || preferredFont_ != FontGeneration()) {
        // Measured at the style's own font size even with best fit on, and independent of the
        // rectangle, so a resize does not invalidate it.
        TextStyle style = style_;
        style.wrap = false;
        preferred_ = LayOutText(text_, style, {}, ActiveFont()).size;
        preferredFont_ = FontGeneration();
        preferredValid_ = true;
    }
    return preferred_;
}

} // namespace uikit
