#pragma once

// The buttons that act on a window: the two close buttons and the decline button of the offer pop-ups,
// which hide the window they are bound to, and the main screen's settings button. The holder window binds
// a close or decline button each time it is shown, passing itself; a click before any binding has no
// window to hide and does nothing. The decline button also counts a declined offer for the interstitial
// loop, and at every show fades in slowly, so that a tap meant for the offer does not decline it.

#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

class ESCloseBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_CloseButton{this, "E_CloseButton"};
    ENode<uikit::Image> E_CloseButtonImage{this, "E_CloseButton"};
    static constexpr auto kButton = &ESCloseBtnViewComponent::E_CloseButton;
};
class ESCloseBtn final : public UIWidget<ESCloseBtnViewComponent> {
public:
    /// The window a click hides; none until the holder binds it.
    std::optional<UIWindowId> windowId;
};

class ESCloseBtn2ViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_CloseButton{this, "E_CloseButton"};
    ENode<uikit::Image> E_CloseButtonImage{this, "E_CloseButton"};
    ENode<uikit::Text> E_CloseText{this, "E_CloseButton/E_CloseText"};
    static constexpr auto kButton = &ESCloseBtn2ViewComponent::E_CloseButton;
};
class ESCloseBtn2 final : public UIWidget<ESCloseBtn2ViewComponent> {
public:
    std::optional<UIWindowId> windowId;
};

class ESNoThanksBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_Button{this, "E_Button"};
    ENode<uikit::Text> E_ButtonText{this, "E_Button"};
    static constexpr auto kButton = &ESNoThanksBtnViewComponent::E_Button;
};
class ESNoThanksBtn final : public UIWidget<ESNoThanksBtnViewComponent> {
public:
    std::optional<UIWindowId> windowId;
    /// Cancels the running fade-in, which the next show's restarts.
    async::CancellationToken fade;
};

/// A button that hides its bound window (ESCloseBtn, ESCloseBtn2).
template <class W> struct HidesWindow {
    /// Binds the button to `context` when it is a UIWindow; any other context keeps the binding.
    static void ShowWindow(W& self, framework::Entity* context);
    /// Adds the button's own click handler, OnClose, before the holder's.
    static void RegisterUIEvent(W& self);
    /// Hides the bound window (which stays loaded); nothing before the button is bound.
    static void OnClose(W& self);
};

struct ESCloseBtnSystem : HidesWindow<ESCloseBtn> {};
struct ESCloseBtn2System : HidesWindow<ESCloseBtn2> {};

struct ESNoThanksBtnSystem {
    /// Binds the button as a close button does, then fades it in: shown at once, not pressable and
    /// transparent for 2000 ms of real time, then fading in over 0.5 s. A show during a fade starts it again.
    static void ShowWindow(ESNoThanksBtn& self, framework::Entity* context);
    static void RegisterUIEvent(ESNoThanksBtn& self);
    /// Counts one declined offer (while the interstitial loop counts them), then hides the bound window.
    static void OnClose(ESNoThanksBtn& self);
};

class ESSettingBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_SettingButton{this, "E_SettingButton"};
    ENode<uikit::Image> E_SettingButtonImage{this, "E_SettingButton"};
};
class ESSettingBtn final : public UIWidget<ESSettingBtnViewComponent> {};

struct ESSettingBtnSystem {
    static void RegisterUIEvent(ESSettingBtn& self);
    /// Shows the settings window, fire and forget.
    static void OnSetting(ESSettingBtn& self);
};

} // namespace ui
