/*
 * Keeps the curves in one table that serves both directions: Evaluate indexes it by the
 * enumerator's value, and EaseFromName turns the position of a matching row back into an
 * enumerator.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tween {
namespace {

template <class Curve> float Run(float t) {
    return Curve::run(t, 0.0f, 1.0f);
}

using Curve = float (*)(float);
using E = tweeny::easing;

// The rows must stay in the order of the Ease enumerators, since position alone ties the two
// together; a misplaced row would play another curve without an error.
constexpr std::array<std::pair<std::string_view, Curve>, 13> kCurves{{
    {"Linear", &Run<E::linearEasing>},
    {"InQuad", &Run<E::quadraticInEasing>},
    {"OutQuad", &Run<E::quadraticOutEasing>},
    {"InOutQuad", &Run<E::quadraticInOutEasing>},
    {"InCubic", &Run<E::cubicInEasing>},
    {"OutCubic", &Run<E::cubicOutEasing>},
    {"InOutCubic", &Run<E::cubicInOutEasing>},
    {"InSine", &Run<E::sinusoidalInEasing>},
    {"OutSine", &Run<E::sinusoidalOutEasing>},
    {"InOutSine", &Run<E::sinusoidalInOutEasing>},
    {"InCirc", &Run<E::circularInEasing>},
    {"OutCirc", &Run<E::circularOutEasing>},
    {"InOutCirc", &Run<E::circularInOutEasing>},
}};

} // namespace

// The lower test is written negated so that it also catches NaN, which then yields 0.
float Evaluate(Ease ease, float t) {
    // The ends are exact whatever the curve's rounding, so a finished tween sits on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return kCurves[static_cast<size_t>(ease)].second(t);
}

std::optional<Ease> EaseFromName(std::string_view name) {
    if (name == "Default") return kDefaultEase;
    const auto it = std::find_if(kCurves.begin(), kCurves.end(), [name](const auto& c) { return c.first == name; });
    if (it == kCurves.end()) return std::nullopt;
    return static_cast<Ease>(it - kCurves.begin());
}

} // namespace tween
