#pragma once

// What a frame draws, reduced to numbers: two frames with the same fingerprint draw the same picture, so the
// window need not draw or show the second. It covers everything the painter reads of the draw lists (each
// item's sprite and its pixels, corners, colours, clips, glyphs and runs), where the screen sits in the window,
// and the text of a panel over everything. An item's own fingerprint covers what it draws alone, so that a
// part of the screen can tell whether what lies on it changed.

#include <cstdint>
#include <string_view>

#include "engine/backend/sdl/Viewport.h"
#include "engine/render/WorldDrawList.h"
#include "engine/ui/DrawList.h"

namespace sdl {

/// What one world sprite or one item of the UI draws.
[[nodiscard]] uint64_t ItemFingerprint(const render::WorldSprite& sprite);
[[nodiscard]] uint64_t ItemFingerprint(const uikit::DrawList& list, const uikit::DrawItem& item);
/// Where the screen sits in the window and the panel over everything.
[[nodiscard]] uint64_t SettingFingerprint(const Viewport& viewport, std::string_view panel);
/// A frame's fingerprint: its setting's, then each of its items' in drawing order, each added to the last.
[[nodiscard]] uint64_t CombineFingerprints(uint64_t frame, uint64_t item);

} // namespace sdl
