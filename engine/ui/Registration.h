#pragma once

// The UI types that templates and window layouts may name, by the names they use:
//   transform  "RectTransform"
//   components "Canvas", "CanvasGroup", "RectMask2D", "Image", "Text", "Button", "Toggle", "ToggleGroup",
//              "ScrollRect", "DragEvents", "VerticalLayoutGroup", "HorizontalLayoutGroup", "GridLayoutGroup"
// Each header lists the values its type reads.

#include "engine/assets/ComponentRegistry.h"

namespace uikit {

/// Throws std::invalid_argument when a name is taken already.
void RegisterComponents(assets::ComponentRegistry& registry);

} // namespace uikit
