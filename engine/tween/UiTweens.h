#pragma once

// Tweens of the UI toolkit's values: the float properties for Tweens::To, ready, and the tweens the
// screens ask for by what they drive (a fade, a bar's fill, a list's scroll, a counter in a text).

#include <cstdint>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace tween {

/// A graphic's alpha.
extern const FloatProperty kGraphicAlpha;
/// A canvas group's alpha.
extern const FloatProperty kCanvasGroupAlpha;
/// An image's fill amount.
extern const FloatProperty kFillAmount;
/// A scroll rect's vertical and horizontal normalized positions.
extern const FloatProperty kVerticalNormalizedPosition;
extern const FloatProperty kHorizontalNormalizedPosition;

Tween Fade(Tweens& tweens, uikit::Graphic& graphic, float alpha, float duration);
Tween Fade(Tweens& tweens, uikit::CanvasGroup& group, float alpha, float duration);
Tween FillAmount(Tweens& tweens, uikit::Image& image, float amount, float duration);
Tween VerticalNormalizedPosition(Tweens& tweens, uikit::ScrollRect& scroll, float position, float duration);
Tween HorizontalNormalizedPosition(Tweens& tweens, uikit::ScrollRect& scroll, float position, float duration);
/// Counts a whole number from `from` to `to` in the text, with thousands separators ("12,500") or without.
Tween Counter(Tweens& tweens, uikit::Text& text, int64_t from, int64_t to, float duration, bool thousands = true);

/// A whole number as a text, with a comma between each group of three digits when `thousands`.
[[nodiscard]] std::string WholeNumberText(int64_t value, bool thousands);

} // namespace tween
