#pragma once

// The asset rules that have a file of their own, called by CheckAssets on the content it opened.

#include <string>
#include <vector>

#include "engine/assets/ContentLibrary.h"
#include "game/config/Tables.h"

namespace contentcheck {

/// The cameras' rule: in the frame of every line of a world, what the world shows stands in the main
/// screen's safe area, or below it within the line's drag.
void CheckCameraFrames(assets::ContentLibrary& content, const config::Tables& tables,
                       std::vector<std::string>& problems);

} // namespace contentcheck
