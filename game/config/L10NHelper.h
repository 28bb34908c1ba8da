#pragma once

// The text lookup of the user interface: the text of a localisation key in the current language.

#include <optional>
#include <string_view>

namespace config::L10NHelper {

/// The text of `key` in TableConfigComponent's current language; none when the key is empty or has no
/// row. Fails with std::logic_error while no configuration is loaded.
[[nodiscard]] std::optional<std::string_view> GetTextByLanguage(std::string_view key);

} // namespace config::L10NHelper
