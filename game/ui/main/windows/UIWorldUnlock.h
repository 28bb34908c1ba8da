#pragma once

// The world unlock window: the picture of the world on offer, its price on the pay button (or on the gray
// twin while the wallet cannot pay) and a close button. Paying unlocks the world, moves the screen there and
// hides the window; the price is read when the window is shown, not while it stays open.

#include <string_view>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/world/World.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

/// Where the window keeps its world pictures, one per world in the order of the worlds' UnlockUIIndex.
inline constexpr std::string_view kWorldUnlockPicturesPath = "Panel/EG_UnlockUI";

class UIWorldUnlock final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIWorldUnlock;

    /// The world on offer; kept while the window is hidden.
    framework::EntityRef<production::World> data;
};

class UIWorldUnlockViewComponent final : public UIView {
public:
    ESNode<ESMoneyBtn> ES_MoneyBtn{this, "Panel/ES_MoneyBtn"};
    ESNode<ESMoneyGrayBtn> ES_MoneyGrayBtn{this, "Panel/ES_MoneyGrayBtn"};
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::RectTransform> EG_UnlockUI{this, kWorldUnlockPicturesPath};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
};

namespace UIWorldUnlockSystem {

/// OnMoneyBtn is the pay button's one action; the close button hides the window.
void RegisterUIEvent(UIWorldUnlock& self);
/// A world context becomes `data`, the close button is bound to the window, then Refresh; any other context
/// changes nothing.
async::Task<> ShowWindowAsync(UIWorldUnlock& self, framework::Entity* contextData);
/// The world's picture alone, and the pay button or its gray twin, both with the price.
void Refresh(UIWorldUnlock& self);
/// Unlocks the world when the wallet pays; then the current world's view hides, the unlocked world becomes
/// current and shows, and the window hides. A refused payment, or a tap while a world switch runs, changes
/// nothing.
void OnMoneyBtn(UIWorldUnlock& self);
void OnClose(UIWorldUnlock& self);
void Close(UIWorldUnlock& self);

} // namespace UIWorldUnlockSystem

class UIWorldUnlockEventHandler final : public AUIEventHandler<UIWorldUnlock, UIWorldUnlockViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

} // namespace ui
