#pragma once

// Pointers without a screen, for headless runs and tests: a tap or a drag at a node found by its scene
// path ("Canvas/UI_Main/Panel/E_GetButton"), sent through the same dispatch as a finger, so the same
// listeners run as on screen, and a covered, hidden or disabled node gets nothing.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/ui/UiSystem.h"

namespace uikit {

/// The centre of the node's rectangle on screen; throws std::invalid_argument when the path leads to no
/// node or to one without a rect transform.
[[nodiscard]] Vec2 ScreenCentreOf(UiSystem& ui, std::string_view path);

/// A pointer down and up at a screen point; returns what the point hit.
UiSystem::Hit TapAt(UiSystem& ui, Vec2 screen, int32_t pointerId = 0);
/// The same at the centre of the node at `path`.
UiSystem::Hit Tap(UiSystem& ui, std::string_view path, int32_t pointerId = 0);

/// A pointer down at `from`, `steps` even moves to `from + delta`, then up there; `afterMove` runs after
/// each move (a frame of the game, so that drag speeds build up as on screen).
void DragAt(UiSystem& ui, Vec2 from, Vec2 delta, int steps, const std::function<void()>& afterMove = {},
            int32_t pointerId = 0);
/// The same from the centre of the node at `path`.
void Drag(UiSystem& ui, std::string_view path, Vec2 delta, int steps, const std::function<void()>& afterMove = {},
          int32_t pointerId = 0);

} // namespace uikit
