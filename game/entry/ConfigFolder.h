#pragma once

// How the game reads its configuration folder: every plain file of a resources folder of the content, by
// name without extension, each naming the file it came from. The content validator reads the folder the
// same way, so a set it passes is a set the game loads.

#include "engine/assets/ContentLibrary.h"
#include "game/config/TableConfigComponent.h"

namespace entry {

/// Reads folders of `content`, which must outlive the loader.
[[nodiscard]] config::ByteAssetFolderLoader ResourcesFolderLoader(const assets::ContentLibrary& content);

} // namespace entry
