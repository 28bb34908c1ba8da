#pragma once

// The ad-removal window, opened by the model after every so many closed interstitials, with the all-ads and
// the interstitial offers; it hides as soon as either is granted. And the main screen's no-ads button, which
// opens the store (whose packages page holds all three offers) while some ad is still on.

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/offers/ads/AdEvents.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/store/adremove/AdRemoveOffers.h"

namespace ui {

class UIAdRemove final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIAdRemove;
};

class UIAdRemoveViewComponent final : public UIView {
public:
    /// The close widget's own registration is not used: the window hides itself.
    ENode<uikit::Button> E_CloseButton{this, "Panel/ES_CloseBtn/E_CloseButton"};
    ESNode<ESPermanentlyAdRemove> ES_PermanentlyAdRemove{this, "Panel/ES_PermanentlyAdRemove"};
    ESNode<ESRemoveInterstitialAd> ES_RemoveInterstitialAd{this, "Panel/ES_RemoveInterstitialAd"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIAdRemoveSystem {
/// The close button, then the two offers' own taps.
void RegisterUIEvent(UIAdRemove& self);
/// Both offers refresh; the context is not used.
async::Task<> ShowWindowAsync(UIAdRemove& self, framework::Entity* contextData);
/// Hides the window (it stays loaded).
void OnClose(UIAdRemove& self);
} // namespace UIAdRemoveSystem

class UIAdRemoveEventHandler final : public AUIEventHandler<UIAdRemove, UIAdRemoveViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

/// Either grant closes the window, whichever window it came from; a window not shown stays as it is.
class RemoveAllAdsPermanentlyPurchaseEventHideUIAdRemove final
    : public framework::AEvent<offers::RemoveAllAdsPermanentlyPurchaseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::RemoveAllAdsPermanentlyPurchaseEvent a) override;
};
class RemoveInterstitialAdPurchaseEventHideUIAdRemove final
    : public framework::AEvent<offers::RemoveInterstitialAdPurchaseEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::RemoveInterstitialAdPurchaseEvent a) override;
};

class ESNoAdBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_NoAdButton{this, "E_NoAdButton"};
    ENode<uikit::Image> E_NoAdButtonImage{this, "E_NoAdButton"};
};
class ESNoAdBtn final : public UIWidget<ESNoAdBtnViewComponent> {};

namespace ESNoAdBtnSystem {
void RegisterUIEvent(ESNoAdBtn& self);
/// Refreshes; the context is not used.
void ShowWindow(ESNoAdBtn& self, framework::Entity* contextData);
/// The button shows while some kind of ad is still on and the no-ads feature is unlocked; the widget's
/// own node is left alone.
void Refresh(ESNoAdBtn& self);
/// Opens the store, without waiting for it.
void OnNoAd(ESNoAdBtn& self);
} // namespace ESNoAdBtnSystem

} // namespace ui
