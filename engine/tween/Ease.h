#pragma once

// Ease curves of the tweening service: how a tween's share of its duration (0 to 1) becomes its share of
// the way (0 at the start, 1 at the end). Authored tweens name them by their enumerator names
// ("InOutQuad"); the default is out-quad, which slows into the end.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tween {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    OutCirc,
    InOutCirc,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The share of the way at share `t` of the time; `t` is clamped to [0, 1], and 0 and 1 map to 0 and 1.
[[nodiscard]] float Evaluate(Ease ease, float t);

/// The ease of an enumerator name; "Default" is the default ease. None for an unknown name.
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);

} // namespace tween
