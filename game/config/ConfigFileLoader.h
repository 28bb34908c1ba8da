#pragma once

// Where the registry gets its files: a function from a file name ("tbfeature") to a fresh reader over that
// file's bytes, or none when the content has no such file.

#include "game/config/ConfigByteReader.h"

#include <functional>
#include <optional>
#include <string_view>

namespace config {

using ConfigFileLoader = std::function<std::optional<ConfigByteReader>(std::string_view fileName)>;

} // namespace config
