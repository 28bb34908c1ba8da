#pragma once

// The special-ad window: the ad's title, description and picture with the time a claim gives, and its
// claims: the first one free by the get button, later ones for a rewarded ad (by the get button again once
// rewarded ads are removed). Declining counts a no-thanks and starts the ad's cool-down; a claim's close does
// not. The window keeps nothing but the ad it shows, rebound and refreshed at every show.

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

class UISpecialAdViewComponent final : public UIView {
public:
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESNoThanksBtn> ES_NothanksBtn{this, "Panel/ES_NothanksBtn"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_BigImage"};
    ENode<uikit::Text> E_TimeText{this, "Panel/MiddleArea/E_Time/E_TimeText"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Image> E_Time{this, "Panel/MiddleArea/E_Time"};
    ENode<uikit::Image> E_AddTimeIcon{this, "Panel/MiddleArea/E_AddTimeIcon"};
};

class UISpecialAd final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UISpecialAd;

    /// The special ad shown; the world's special-ad component owns it.
    framework::EntityRef<offers::SpecialAd> data;
};

namespace UISpecialAdSystem {

/// Shows the window on `ad` (fire and forget): a window already up keeps its ad.
void Open(offers::SpecialAd& ad);
void RegisterUIEvent(UISpecialAd& self);
/// A special ad becomes `data`, the decline button fades in, and Refresh starts; any other context leaves the
/// window as it was.
async::Task<> ShowWindowAsync(UISpecialAd& self, framework::Entity* contextData);
/// The caption and the claim button, the title and description, then the picture; once it is loaded, the
/// time a claim gives.
async::Task<> Refresh(UISpecialAd& self);
/// The free first use, or a plain one once it is taken; the window closes even when the model refuses it.
void OnGet(UISpecialAd& self);
/// The use paid by an ad through the model, which closes the window once it is granted.
void OnAd(UISpecialAd& self);
/// The declined ad cools down; the window is hidden by then.
void OnCloseBtn(UISpecialAd& self, offers::SpecialAd& declined);
/// Hides the window; no cool-down starts.
void OnClose(UISpecialAd& self);

} // namespace UISpecialAdSystem

class UISpecialAdEventHandler final : public AUIEventHandler<UISpecialAd, UISpecialAdViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

/// The model popped a special ad up: its window opens on that ad, once the main window exists.
class PopupSpecialAdEventUISpecialShow final : public framework::AEvent<offers::PopupSpecialAdEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::PopupSpecialAdEvent a) override;
};

} // namespace ui
