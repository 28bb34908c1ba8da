#pragma once

// What a frame draws, reduced to one number: two frames with the same fingerprint draw the same picture, so
// the window need not draw or show the second. It covers everything the painter reads of the draw lists
// (each item's sprite and its pixels, corners, colours, clips, glyphs and runs), where the screen sits in the
// window, and the text of a panel over everything.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/backend/sdl/Viewport.h"
#include "engine/render/WorldDrawList.h"
#include "engine/ui/DrawList.h"

namespace sdl {

[[nodiscard]] uint64_t FrameFingerprint(const uikit::DrawList& ui, std::span<const render::WorldSprite> world,
                                        const Viewport& viewport, std::string_view panel);

} // namespace sdl
