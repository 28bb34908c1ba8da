#pragma once

// The plain text patterns of the windows: counts, multipliers and short durations.

#include <string>
#include <string_view>

namespace ui::TextFormat {

inline constexpr std::string_view splashFormat = "{0}/{1}";
inline constexpr std::string_view mulFormat = "x{0}";
inline constexpr std::string_view secFormat = "{0}s";
inline constexpr std::string_view colonFormat = "{0:D2}:{1:D2}";

/// "used/allowed" of two texts that are already formatted.
[[nodiscard]] std::string TwoVarSplash(std::string_view first, std::string_view second);

} // namespace ui::TextFormat
