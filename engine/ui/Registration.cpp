/*
 * Binds the names that authored content uses to the UI types, so that the given registry can build
 * each from its values; nothing is kept here.
 */
#include "engine/ui/Registration.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace uikit {

// Meant for one call per registry: by a second call the first name is taken already.
void RegisterComponents(assets::ComponentRegistry& registry) {
    // The transform needs its own factory; an error thrown while RectTransform reads the values
    // passes through it.
    registry.AddTransform("RectTransform",
                          [](const assets::AuthoredValues& values) { return std::make_unique<RectTransform>(values); });
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<RectMask2D>("RectMask2D");
    registry.Add<Image>("Image");
    registry.Add<Text>("Text");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<ScrollRect>("ScrollRect");
    registry.Add<DragEvents>("DragEvents");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<GridLayoutGroup>("GridLayoutGroup");
}

} // namespace uikit
