/*
 * Binds the UI components' alpha, fill and scroll values, and a text's whole number, to the tween
 * service. A property pairs a getter with a setter that take a plain component and cast it to its
 * concrete type. The typed functions below pass the matching component and property together to
 * the service and hand back its tween handle, so the casts hold for callers who go through them.
 */
#include "engine/tween/UiTweens.h"

#include <string>

namespace tween {
namespace {

// The cast is unchecked: the component must really be a T, or the behaviour is undefined. Code
// that passes a property to Tweens::To directly has to keep that pairing itself.
template <class T> T& As(scene::Component& component) {
    return static_cast<T&>(component);
}

void ShowWithSeparators(scene::Component& text, int64_t value) {
    As<uikit::Text>(text).SetText(WholeNumberText(value, true));
}

void ShowPlain(scene::Component& text, int64_t value) {
    As<uikit::Text>(text).SetText(WholeNumberText(value, false));
}

} // namespace

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// FloatProperty.
const FloatProperty kGraphicAlpha{[](scene::Component& c) { return As<uikit::Graphic>(c).GetColor().a; },
                                  [](scene::Component& c, float alpha) { As<uikit::Graphic>(c).SetAlpha(alpha); }};
const FloatProperty kCanvasGroupAlpha{
    [](scene::Component& c) { return As<uikit::CanvasGroup>(c).Alpha(); },
    [](scene::Component& c, float alpha) { As<uikit::CanvasGroup>(c).SetAlpha(alpha); }};
const FloatProperty kFillAmount{[](scene::Component& c) { return As<uikit::Image>(c).FillAmount(); },
                                [](scene::Component& c, float amount) { As<uikit::Image>(c).SetFillAmount(amount); }};
const FloatProperty kVerticalNormalizedPosition{
    [](scene::Component& c) { return As<uikit::ScrollRect>(c).VerticalNormalizedPosition(); },
    [](scene::Component& c, float position) { As<uikit::ScrollRect>(c).SetVerticalNormalizedPosition(position); }};
const FloatProperty kHorizontalNormalizedPosition{
    [](scene::Component& c) { return As<uikit::ScrollRect>(c).HorizontalNormalizedPosition(); },
    [](scene::Component& c, float position) { As<uikit::ScrollRect>(c).SetHorizontalNormalizedPosition(position); }};

Tween Fade(Tweens& tweens, uikit::Graphic& graphic, float alpha, float duration) {
    return tweens.To(graphic, kGraphicAlpha, alpha, duration);
}

Tween Fade(Tweens& tweens, uikit::CanvasGroup& group, float alpha, float duration) {
    return tweens.To(group, kCanvasGroupAlpha, alpha, duration);
}

Tween FillAmount(Tweens& tweens, uikit::Image& image, float amount, float duration) {
    return tweens.To(image, kFillAmount, amount, duration);
}

Tween VerticalNormalizedPosition(Tweens& tweens, uikit::ScrollRect& scroll, float position, float duration) {
    return tweens.To(scroll, kVerticalNormalizedPosition, position, duration);
}

Tween HorizontalNormalizedPosition(Tweens& tweens, uikit::ScrollRect& scroll, float position, float duration) {
    return tweens.To(scroll, kHorizontalNormalizedPosition, position, duration);
}

// ShowCount is a bare function pointer and cannot carry the flag, so the choice of separators is
// made here, once, by picking one of two functions.
Tween Counter(Tweens& tweens, uikit::Text& text, int64_t from, int64_t to, float duration, bool thousands) {
    return tweens.Count(text, thousands ? &ShowWithSeparators : &ShowPlain, from, to, duration);
}

std::string WholeNumberText(int64_t value, bool thousands) {
    std::string digits = std::to_string(value);
    if (!thousands) return digits;
    // A leading minus is not a digit; counting it apart keeps -123456 from becoming "-,123,456".
    const size_t sign = digits.front() == '-' ? 1 : 0;
    // Working from the right keeps the positions still to be visited valid after each insertion:
    // 1234567 gets a comma at 4, then at 1, giving "1,234,567".
    for (size_t at = digits.size(); at > sign + 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

} // namespace tween
