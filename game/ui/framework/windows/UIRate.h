#pragma once

// The rating window: it opens by itself the one time the rating feature switches on and asks whether the
// player wants to rate the game. Yes records the answer and asks the platform for its rating prompt; No
// records the answer; both close it, and nothing else does. Its texts are the layout's.

#include "engine/async/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/RateComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

class UIRate final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIRate;
};

class UIRateViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Text> E_DescText{this, "Panel/MiddleArea/E_DescText"};
    ENode<uikit::Button> E_YesButton{this, "Panel/E_YesButton"};
    ENode<uikit::Image> E_YesButtonImage{this, "Panel/E_YesButton"};
    ENode<uikit::Text> E_Yes{this, "Panel/E_YesButton/E_Yes"};
    ENode<uikit::Button> E_NoButton{this, "Panel/E_NoButton"};
    ENode<uikit::Image> E_NoButtonImage{this, "Panel/E_NoButton"};
    ENode<uikit::Text> E_No{this, "Panel/E_NoButton/E_No"};
};

namespace UIRateSystem {

void RegisterUIEvent(UIRate& self);
/// Sets HasRate, asks the ad view for the platform's rating prompt, then closes.
void OnYes(UIRate& self);
/// Sets HasRate, then closes.
void OnNo(UIRate& self);
/// Hides the window, which stays loaded.
void OnClose(UIRate& self);

} // namespace UIRateSystem

class UIRateEventHandler final : public AUIEventHandler<UIRate, UIRateViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow&, framework::Entity*) override { co_return; }
};

/// Shows the rating window and awaits its show; the event comes once per save.
class RateFeatureActivateEventUIRateShow final : public framework::AEvent<economy::RateFeatureActivateEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::RateFeatureActivateEvent a) override;
};

} // namespace ui
