/*
 * Wires the window buttons' clicks: registering adds a handler to the button, showing records
 * which window holds the widget, and a click looks up the window manager on the widget's scene and
 * passes it the recorded id. The id is kept rather than a window pointer, and it stays set after a
 * hide until another window binds the button.
 */
#include "game/ui/framework/widgets/WindowButtons.h"

#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UITweenHelper.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

// `kButton` points to a node member of the view, so one template serves views whose nodes have
// different names; the trailing call resolves that node to its button.
template <class W> uikit::Button* ButtonOf(W& self) {
    return (self.View()->*W::ViewType::kButton)();
}

// The type check must precede the cast, because a context can be any entity.
template <class W> void Bind(W& self, framework::Entity* context) {
    if (context && framework::IsA<UIWindow>(*context)) self.windowId = static_cast<UIWindow&>(*context).WindowId;
}

template <class W> void HideBound(W& self) {
    framework::EntityScene* scene = self.Domain();
    UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    if (windows && self.windowId) UIComponentSystem::HideWindow(*windows, *self.windowId);
}

// Adds `handler` of the widget to the click of `button`; the click does nothing once the widget is gone.
template <class W> void AddHandler(W& self, uikit::Button* button, void (*handler)(W&)) {
    if (!button) return;
    button->OnClick().Add([widget = framework::EntityRef<W>(self), handler] {
        if (W* live = widget.Get()) handler(*live);
    });
}

} // namespace

template <class W> void HidesWindow<W>::ShowWindow(W& self, framework::Entity* context) {
    Bind(self, context);
}

template <class W> void HidesWindow<W>::RegisterUIEvent(W& self) {
    AddHandler(self, ButtonOf(self), &HidesWindow<W>::OnClose);
}

template <class W> void HidesWindow<W>::OnClose(W& self) {
    HideBound(self);
}

// The member definitions live in this source file, so each further button type using HidesWindow
// needs its own instantiation here to link.
template struct HidesWindow<ESCloseBtn>;
template struct HidesWindow<ESCloseBtn2>;

void ESNoThanksBtnSystem::ShowWindow(ESNoThanksBtn& self, framework::Entity* context) {
    Bind(self, context);
    // Cancel while `fade` is still the running fade's token, then replace it, since the new fade
    // needs a token that is not yet cancelled.
    self.fade.Cancel();
    self.fade = async::CancellationToken();
    if (uikit::Button* button = ButtonOf(self)) UITweenHelper::FadeNoInteractiveButton(*button, self.fade).Forget();
}

void ESNoThanksBtnSystem::RegisterUIEvent(ESNoThanksBtn& self) {
    AddHandler(self, ButtonOf(self), &ESNoThanksBtnSystem::OnClose);
}

void ESNoThanksBtnSystem::OnClose(ESNoThanksBtn& self) {
    offers::AdInterstitialCounterComponentSystem::AddDeclineOf(self);
    HideBound(self);
}

void ESSettingBtnSystem::RegisterUIEvent(ESSettingBtn& self) {
    AddHandler(self, self.View()->E_SettingButton(), &ESSettingBtnSystem::OnSetting);
}

void ESSettingBtnSystem::OnSetting(ESSettingBtn& self) {
    framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::ShowWindow(*windows, UIWindowId::UISetting).Forget();
}

} // namespace ui
