#pragma once

// The end of a special ad's boost: the pop-up that offers one more stretch of it for a rewarded ad (by the
// get button once rewarded ads are removed), opened when the boost runs out unless it was extended once
// already. Declining starts the ad's cool-down. Its only ways out are its three buttons. An end that comes
// while the pop-up shows another ad waits its turn (ShowOrQueue), so that no ad waits without a timer.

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

class UISpecialAdExtendViewComponent final : public UIView {
public:
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESNoThanksBtn> ES_NoThanksBtn{this, "Panel/ES_NoThanksBtn"};
    /// Declared by the layout and never bound: the pop-up has no close action.
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_BigImage"};
    ENode<uikit::Text> E_Text{this, "Panel/MiddleArea/E_Time/E_Text"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Image> E_Time{this, "Panel/MiddleArea/E_Time"};
    ENode<uikit::Image> E_AddTimeIcon{this, "Panel/MiddleArea/E_AddTimeIcon"};
};

class UISpecialAdExtend final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UISpecialAdExtend;

    /// The special ad offered for extension; the world's special-ad component owns it.
    framework::EntityRef<offers::SpecialAd> data;
};

namespace UISpecialAdExtendSystem {

void RegisterUIEvent(UISpecialAdExtend& self);
/// A special ad becomes `data`, the decline button fades in, and Refresh starts; any other context leaves
/// the pop-up as it was.
async::Task<> ShowWindowAsync(UISpecialAdExtend& self, framework::Entity* contextData);
/// The ad button while rewarded ads are on, else the get button; the title and description, then the
/// picture and the extension's duration.
async::Task<> Refresh(UISpecialAdExtend& self);
/// The extension paid by an ad through the model, which closes the pop-up once it is granted.
void OnAd(UISpecialAdExtend& self);
/// The extension without an ad, then OnClose.
void OnGet(UISpecialAdExtend& self);
/// The declined ad cools down; the pop-up is hidden by then.
void OnCloseBtn(UISpecialAdExtend& self, offers::SpecialAd& declined);
void OnClose(UISpecialAdExtend& self);

} // namespace UISpecialAdExtendSystem

class UISpecialAdExtendEventHandler final : public AUIEventHandler<UISpecialAdExtend, UISpecialAdExtendViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

/// A special ad's boost ended: the extension pop-up offers it unless it was extended once.
class SpecialAdActionStopEventUICheckShow final : public framework::AEvent<offers::SpecialAdActionStopEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, offers::SpecialAdActionStopEvent a) override;
};

} // namespace ui
