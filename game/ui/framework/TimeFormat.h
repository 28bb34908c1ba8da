#pragma once

// The duration texts of timer labels: count-downs of offers and cool-downs, production and availability
// times. The texts use fixed single-letter unit marks and are not localised.

#include <optional>
#include <string>

namespace ui {

enum class ETimeFormatType { None = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6 };

namespace TimeFormat {

/// The text of `seconds` in the given style; no text for `None` and for a `Two` of zero. A style outside
/// the enumeration throws std::out_of_range naming the argument "type".
[[nodiscard]] std::optional<std::string> Translate(ETimeFormatType type, double seconds);

/// `seconds` in style `Six` with its unit mark, for the texts that say how long a bonus lasts: "s" on the
/// seconds branch, "m" on the minutes branch.
[[nodiscard]] std::string SixWithUnit(double seconds);

} // namespace TimeFormat

} // namespace ui
