#include "engine/ui/Text.h"

#include "engine/assets/ContentError.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/RectTransform.h"

namespace uikit {

Text::Text(const assets::AuthoredValues& values) {
    RejectUnknownValues(values,
                        {"color", "raycastTarget", "text", "fontSize", "alignment", "wrap", "richText", "lineSpacing"});
    ReadGraphicValues(values);
    text_ = values.String("text", "");
    style_.fontSize = values.Float("fontSize", style_.fontSize);
    if (!(style_.fontSize > 0.0f)) throw assets::ContentError("the value 'fontSize' is not above 0");
    style_.alignment = ReadChoice(values, "alignment", kTextAnchorNames, style_.alignment);
    style_.wrap = values.Bool("wrap", style_.wrap);
    style_.richText = values.Bool("richText", style_.richText);
    style_.lineSpacing = values.Float("lineSpacing", style_.lineSpacing);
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

const TextLayout& Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect ? rect->GetRect() : Rect{};
    if (!layoutValid_ || layoutFont_ != FontGeneration() || !(layoutArea_ == area)) {
        TextStyle style = style_;
        style.wrap = style.wrap && rect;
        layout_ = LayOutText(text_, style, area, ActiveFont());
        layoutArea_ = area;
        layoutFont_ = FontGeneration();
        layoutValid_ = true;
    }
    return layout_;
}

Vec2 Text::PreferredSize() const {
    if (!preferredValid_ || preferredFont_ != FontGeneration()) {
        TextStyle style = style_;
        style.wrap = false;
        preferred_ = LayOutText(text_, style, {}, ActiveFont()).size;
        preferredFont_ = FontGeneration();
        preferredValid_ = true;
    }
    return preferred_;
}

} // namespace uikit
