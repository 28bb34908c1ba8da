#pragma once

// The configuration the model reads its tuning from.

#include "game/config/Tables.h"

namespace economy {

/// The loaded tables; fails with std::logic_error while none are loaded.
[[nodiscard]] const config::Tables& LoadedTables();

} // namespace economy
