#pragma once

// What the live-stream and backpack windows share beyond the main screen's (WidgetSupport.h: taking a show
// context of the expected type, binding clicks): hiding and opening windows from an entity of the scene,
// setting an item's sprite and flying reward icons out of a text widget.

#include <cstdint>
#include <string_view>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/config/SharedRecords.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {

/// The button of a nested close button; null while there is none.
[[nodiscard]] inline uikit::Button* CloseButton(ESCloseBtn* close) {
    return close ? close->View()->E_CloseButton() : nullptr;
}

/// Opens `windowId` with `contextData` from an entity of the root scene, fire and forget.
void OpenWindow(const framework::Entity& from, UIWindowId windowId, framework::Entity* contextData);
/// Hides `windowId`, from an entity of the root scene.
void HideWindow(const framework::Entity& from, UIWindowId windowId);

/// Loads the sprite of `key` on the resources road of the owner's scene and sets it on `image` (nothing for
/// a null image). A key the content lacks throws the road's assets::ContentError.
void SetSprite(const framework::Entity& owner, uikit::Image* image, std::string_view key);

/// Five icons of `type` fly from the widget's node into the currency bar; nothing for a widget without one.
void FlyCurrencyFrom(const framework::Entity& from, const UIView* widgetView, config::CurrencyType type);

} // namespace ui
