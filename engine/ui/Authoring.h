#pragma once

// Reading the authored values of the UI components. Each reader throws assets::ContentError naming the
// value, and the template reader adds the file, the node path and the component type, so that a layout
// error reads "layouts/UI_Main.json: node 'UI_Main/Panel/E_Icon': Image: the value 'fillAmount' is not a
// number". UI components also refuse values they do not know, so that a misspelt name is an error
// instead of a default.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/assets/AuthoredValues.h"
#include "engine/ui/Geometry.h"

namespace uikit {

/// Throws when `values` holds a name that is not in `known`.
void RejectUnknownValues(const assets::AuthoredValues& values, std::initializer_list<std::string_view> known);

/// An array of two numbers.
[[nodiscard]] Vec2 ReadVec2(const assets::AuthoredValues& values, std::string_view name, Vec2 fallback);
/// An array of exactly `out.size()` numbers into `out`; `out` keeps its values when the value is absent.
void ReadNumbers(const assets::AuthoredValues& values, std::string_view name, std::span<float> out);
/// "#RRGGBB" or "#RRGGBBAA".
[[nodiscard]] Color ReadColor(const assets::AuthoredValues& values, std::string_view name, Color fallback);
/// Parses "#RRGGBB" or "#RRGGBBAA"; false for anything else.
[[nodiscard]] bool ParseHexColor(std::string_view text, Color& out);

namespace detail {
/// The index of the name `values` gives, or -1 when the value is absent; throws for a name not among them.
[[nodiscard]] int ReadChoiceIndex(const assets::AuthoredValues& values, std::string_view name,
                                  std::span<const std::string_view> names);
} // namespace detail

/// One of a fixed set of names; the enumeration's values are the names' indexes.
template <class E, size_t N>
[[nodiscard]] E ReadChoice(const assets::AuthoredValues& values, std::string_view name,
                           const std::array<std::string_view, N>& names, E fallback) {
    const int index = detail::ReadChoiceIndex(values, name, names);
    return index < 0 ? fallback : static_cast<E>(index);
}

} // namespace uikit
